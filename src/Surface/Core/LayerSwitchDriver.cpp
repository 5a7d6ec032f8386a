#include "Surface/Core/LayerSwitchDriver.h"

#include "Surface/Core/LayerSwitchNetObject.h"

cLayerSwitchDriver::cLayerSwitchDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UBYTE switchByte,
                                       UBYTE switchMask, UWORD ledPosition, UBYTE ledMask)
    : cSwitchDriver(nullptr, switchLEDDriver, switchByte, switchMask, ledPosition, ledMask, true, true, false, 0)
{
    if (name)
    {
        mNetObject = std::make_unique<cLayerSwitchNetObject>(name, this);
    }
}

cLayerSwitchDriver::~cLayerSwitchDriver() = default;

UBYTE cLayerSwitchDriver::ReadSwitch()
{
    if (mEnabled)
    {
        const bool pressed = IsPressed();
        if (pressed && !mPreviouslyPressed)
        {
            mPressedEvent = true;
            if (!mValue)
            {
                mValue = true;
                UpdateLED();
            }
        }
        mPreviouslyPressed = pressed;
    }
    return mValue ? 1 : 0;
}
