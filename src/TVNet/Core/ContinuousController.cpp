#include "TVNet/Core/ContinuousController.h"

#include "TVNet/Core/ContinuousControllerDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

cContinuousController::cContinuousController(const char* name, cContinuousControllerDriver* driver,
                                             UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters, true), mDriver(driver)
{
}

cContinuousController::~cContinuousController()
{
    Unregister();
}

void cContinuousController::PostToSelf(cTVNetMessage& message, UWORD method)
{
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = method;
    SyscallSendMessage(message);
}

void cContinuousController::PostValueToSelf(UWORD value)
{
    cTVNetMessage message(2);
    message.SetDataBufferUWORD(value, 0);
    PostToSelf(message, M_CONTINUOUS_CONTROLLER_VALUE);
}

void cContinuousController::PostContinuousControllerValue(UWORD value)
{
    const UWORD minimum = mDriver->GetMinimum();
    const UWORD maximum = mDriver->GetMaximum();
    if (value > maximum)
    {
        TRACE_ERROR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", minimum, maximum, value,
                    GetName());
        value = maximum;
    }
    if (value < minimum)
    {
        TRACE_ERROR("PostCCValue provided out of range value. Min:%d, Max:%d, Val:%d, \"%s\"", minimum, maximum, value,
                    GetName());
        value = minimum;
    }
    PostValueToSelf(value);
}

void cContinuousController::PostContinuousControllerRangeAndValue(UWORD minimum, UWORD maximum, UWORD value)
{
    if (value > maximum)
    {
        TRACE_ERROR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                    minimum, maximum, value);
        value = maximum;
    }
    if (value < minimum)
    {
        TRACE_ERROR("PostContinuousControllerRangeAndValue provided out of range values. Min:%d, Max:%d, Val:%d",
                    minimum, maximum, value);
        value = minimum;
    }
    cTVNetMessage range(7);
    range.SetDataBufferUWORD(minimum, 0);
    range.SetDataBufferUWORD(maximum, 2);
    range.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0x00, 4);
    range.SetDataBufferUWORD(value, 5);
    PostToSelf(range, M_CONTINUOUS_CONTROLLER_RANGE);
    PostValueToSelf(value);
}

void cContinuousController::InformObjectsOfNewControllerValue()
{
    PrepareInformMessage(mReplyMessage, M_CONTINUOUS_CONTROLLER_VALUE, 2);
    mReplyMessage.SetDataBufferUWORD(mValue, 0);
    InformOtherObjects(mReplyMessage);
}

void cContinuousController::InformObjectsOfNewControllerTouched()
{
    PrepareInformMessage(mReplyMessage, M_CONTINUOUS_CONTROLLER_TOUCHED, 1);
    mReplyMessage.SetDataBufferUBYTE(mTouched, 0);
    InformOtherObjects(mReplyMessage);
}

void cContinuousController::ContinuousControllerValue(cTVNetMessage* message)
{
    mDriver->WriteControllerValue(message->GetDataBufferUWORD(0));
    mValue = mDriver->ReadControllerValue();
}

void cContinuousController::ContinuousControllerRange(cTVNetMessage* message)
{
    const UWORD minimum = message->GetDataBufferUWORD(0);
    const UWORD maximum = message->GetDataBufferUWORD(2);
    if (maximum < minimum)
    {
        TRACE_ERROR("ControllerRangeUpper = %d, is lower than ControllerRangeLower = %d", maximum, minimum);
        return;
    }
    mDriver->WriteControllerRange(minimum, maximum, message->GetDataBufferUBYTE(4) != 0);
    const UWORD value = message->GetLength() >= 7 ? message->GetDataBufferUWORD(5) : mValue;
    mDriver->WriteControllerValue(mDriver->ClampValue(value));
    mValue = mDriver->ReadControllerValue();
}

void cContinuousController::ContinuousControllerFaderNULL(cTVNetMessage* message)
{
    mDriver->WriteControllerFaderNULL(message->GetDataBufferUBYTE(0) != 0);
}

void cContinuousController::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        if (HasParameterData(message, 2, GetName()))
        {
            ContinuousControllerValue(&message);
            InformOtherObjects(message);
        }
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        TRACE_ERROR("M_CONTINUOUS_CONTROLLER_TOUCHED - is read only");
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        if (HasParameterData(message, 5, GetName()))
        {
            ContinuousControllerRange(&message);
            // Subscribers hear of a refused range too.
            InformOtherObjects(message);
        }
        break;
    case M_CONTINUOUS_CONTROLLER_FADER_NULL:
        if (HasParameterData(message, 1, GetName()))
        {
            ContinuousControllerFaderNULL(&message);
            InformOtherObjects(message);
        }
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cContinuousController::ActionTick()
{
    if (mFirstTick)
    {
        mFirstTick = false;
        mValue = mDriver->ReadControllerValue();
        mTouched = mDriver->ReadControllerTouched();
        return;
    }
    const UWORD value = mDriver->ReadControllerValue();
    const UBYTE touched = mDriver->ReadControllerTouched();
    if (value != mValue)
    {
        mValue = value;
        InformObjectsOfNewControllerValue();
    }
    if (touched != mTouched)
    {
        mTouched = touched;
        InformObjectsOfNewControllerTouched();
    }
}

void cContinuousController::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(mValue, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mTouched, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 5);
        mReplyMessage.SetDataBufferUWORD(mDriver->GetMinimum(), 0);
        mReplyMessage.SetDataBufferUWORD(mDriver->GetMaximum(), 2);
        mReplyMessage.SetDataBufferUBYTE(mDriver->IsLevelType() ? 0xFF : 0x00, 4);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
