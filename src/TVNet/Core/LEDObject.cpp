#include "TVNet/Core/LEDObject.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LEDBaseDriver.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cLEDObject::cLEDObject(const char* name, cLEDBaseDriver* driver) : cNetObject(name, 1), mDriver(driver) {}

cLEDObject::~cLEDObject()
{
    Unregister();
}

void cLEDObject::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_LED_STATE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, 1, GetName()))
    {
        return;
    }
    const UBYTE state = message.GetDataBufferUBYTE(0);
    if (state != mState)
    {
        InformOtherObjects(message);
        mState = state;
    }
    // Only subscribers are spared repeats; the driver gets every state.
    mDriver->WriteLed(state);
}

void cLEDObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_LED_STATE)
    {
        TRACE_ERROR("Method undefined at this level");
        return;
    }
    PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
    mReplyMessage.SetDataBufferUBYTE(mState, 0);
    SyscallSendMessage(mReplyMessage);
}
