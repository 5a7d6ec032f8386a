#include "Surface/Core/LayerSwitchNetObject.h"

#include "Surface/Core/LayerSwitchDriver.h"
#include "TVNet/Core/ControlMessages.h"

cLayerSwitchNetObject::cLayerSwitchNetObject(const char* name, cLayerSwitchDriver* driver)
    : cSwitchObject(name, driver, true), mLayerDriver(driver)
{
}

void cLayerSwitchNetObject::ActionTick()
{
    const UBYTE value = mLayerDriver->ReadSwitch();
    if (mFirstTick)
    {
        mFirstTick = false;
        mState = value;
        return;
    }
    if (value == mState && !mLayerDriver->WasPressed())
    {
        return;
    }
    mState = value;
    PrepareInformMessage(mReplyMessage, M_SWITCH_STATE, 1);
    mReplyMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mReplyMessage);
    mLayerDriver->ClearPressedEvent();
}
