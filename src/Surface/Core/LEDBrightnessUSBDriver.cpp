#include "Surface/Core/LEDBrightnessUSBDriver.h"

#include "Surface/Core/LEDBrightnessNetObject.h"

namespace
{
// The strip displays go dark below this duty rather than flicker.
constexpr UWORD LINE_BRIGHTNESS_MINIMUMS[cLEDBrightnessUSBDriver::NUMBER_OF_LINES] = {0, 9, 0, 0, 0, 0, 0, 0, 0, 0};
} // namespace

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager*, cNonVolatileStorageManager& storage)
{
    mNetObject = std::make_unique<cLEDBrightnessNetObject>(this, storage);
    LEDPWMEnable(true);
}

cLEDBrightnessUSBDriver::~cLEDBrightnessUSBDriver()
{
    LEDPWMEnable(false);
}

void cLEDBrightnessUSBDriver::SetGenBrightness(UBYTE line, UWORD duty)
{
    if (line >= NUMBER_OF_LINES || duty == mDuties[line])
    {
        return;
    }
    if (duty > MAXIMUM_DUTY)
    {
        duty = MAXIMUM_DUTY;
    }
    else if (duty < LINE_BRIGHTNESS_MINIMUMS[line])
    {
        duty = 0;
    }
    mDuties[line] = duty;
    mDirtyLines |= 1UL << line;
}

void cLEDBrightnessUSBDriver::LEDPWMEnable(bool enable)
{
    if (enable != mPWMEnable)
    {
        mPWMEnable = enable;
        mPWMEnablePending = true;
    }
}

void cLEDBrightnessUSBDriver::ResetBrightnessFromNetObject()
{
    mNetObject->SetBrightnessArray();
}

void cLEDBrightnessUSBDriver::SetRecallFilter(bool filter)
{
    mRecallFilter = filter;
    mNetObject->SetRecallSafe(filter);
}

bool cLEDBrightnessUSBDriver::USBSetup()
{
    mDirtyLines = 0;
    mPWMEnablePending = false;
    return false;
}
