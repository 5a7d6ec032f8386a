#include "TVNet/Core/SwitchObject.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/SwitchBaseDriver.h"
#include "TVNet/Core/Syscall.h"

cSwitchObject::cSwitchObject(const char* name, cSwitchBaseDriver* driver, bool tick)
    : cNetObject(name, 2, tick), mDriver(driver)
{
}

cSwitchObject::~cSwitchObject()
{
    Unregister();
}

void cSwitchObject::SetValue(UBYTE value)
{
    mDriver->WriteSwitch(value);
    mState = value;
}

void cSwitchObject::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_SWITCH_DELTA:
        if (HasParameterData(message, 2, GetName()))
        {
            mDriver->WriteSwitchDelta(message.GetDataBufferSWORD(0));
        }
        break;
    case M_SWITCH_STATE:
        if (HasParameterData(message, 1, GetName()))
        {
            SetValue(message.GetDataBufferUBYTE(0));
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cSwitchObject::ActionTick()
{
    const UBYTE state = mDriver->ReadSwitch();
    if (mFirstTick)
    {
        mFirstTick = false;
        mState = state;
        return;
    }
    if (state == mState)
    {
        return;
    }
    mState = state;
    PrepareInformMessage(mReplyMessage, M_SWITCH_STATE, 1);
    mReplyMessage.SetDataBufferUBYTE(mState, 0);
    InformOtherObjects(mReplyMessage);
}

void cSwitchObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_SWITCH_STATE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    if (mFirstTick)
    {
        ActionTick();
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(mState, 0);
    SyscallSendMessage(mReplyMessage);
}
