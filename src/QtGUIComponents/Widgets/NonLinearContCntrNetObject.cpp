#include "QtGUIComponents/Widgets/NonLinearContCntrNetObject.h"

#include "QtGUIComponents/Widgets/NonLinearContCntrDriver.h"
#include "TVNet/Core/ContinuousController.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD M_LINEAR_RANGE = 0x1005;
} // namespace

cNonLinearContCntrNetObject::cNonLinearContCntrNetObject(const char* Name, cNonLinearContCntrDriver* Driver,
                                                         UWORD NumberOfParameters)
    : cNetObject(Name, NumberOfParameters, true), mDriver(Driver)
{
}

cNonLinearContCntrNetObject::~cNonLinearContCntrNetObject()
{
    Unregister();
}

void cNonLinearContCntrNetObject::EntrypointMessage(cTVNetMessage& message)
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
    case M_CONTINUOUS_CONTROLLER_DELTA:
        if (HasParameterData(message, 2, GetName()))
        {
            LinearContinuousControllerValue(&message);
            InformOtherObjects(message);
        }
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
    case M_CONTINUOUS_CONTROLLER_FADER_NULL:
    case M_LINEAR_RANGE:
        InformOtherObjects(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cNonLinearContCntrNetObject::ContinuousControllerValue(cTVNetMessage* message)
{
    mLastSentValue = mDriver->SetAndFlushNonLinearValueToLinearValue(message->GetDataBufferUWORD(0));
}

void cNonLinearContCntrNetObject::LinearContinuousControllerValue(cTVNetMessage* message)
{
    mDriver->SyncLinearValue(message->GetDataBufferUWORD(0));
    mLastSentIndex = mDriver->GetLinearValue();
}

void cNonLinearContCntrNetObject::ActionTick()
{
    mDriver->SyncControl();
    if (mFirstTick)
    {
        mFirstTick = false;
        mLastSentValue = mDriver->GetValue();
        return;
    }
    if (mDriver->GetValue() != mLastSentValue)
    {
        mLastSentValue = mDriver->GetValue();
        InformObjectsOfNewControllerValue();
    }
    if (mDriver->GetLinearValue() != mLastSentIndex)
    {
        mLastSentIndex = mDriver->GetLinearValue();
        InformObjectsOfNewLinearValue();
    }
}

void cNonLinearContCntrNetObject::InformObjectsOfNewControllerValue()
{
    PrepareInformMessage(mReplyMessage, M_CONTINUOUS_CONTROLLER_VALUE, 2);
    mReplyMessage.SetDataBufferUWORD(mLastSentValue, 0);
    InformOtherObjects(mReplyMessage);
}

void cNonLinearContCntrNetObject::InformObjectsOfNewLinearValue()
{
    PrepareInformMessage(mReplyMessage, M_CONTINUOUS_CONTROLLER_DELTA, 2);
    mReplyMessage.SetDataBufferUWORD(mLastSentIndex, 0);
    InformOtherObjects(mReplyMessage);
}

void cNonLinearContCntrNetObject::WriteRange(UWORD Lower, UWORD Upper)
{
    mReplyMessage.SetDataBufferUWORD(Lower, 0);
    mReplyMessage.SetDataBufferUWORD(Upper, 2);
    mReplyMessage.SetDataBufferUBYTE(0, 4);
}

void cNonLinearContCntrNetObject::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case M_CONTINUOUS_CONTROLLER_VALUE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(mLastSentValue, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_TOUCHED:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(0, 0);
        break;
    case M_CONTINUOUS_CONTROLLER_RANGE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 5);
        WriteRange(mDriver->GetControllerRangeLower(), mDriver->GetControllerRangeUpper());
        break;
    case M_CONTINUOUS_CONTROLLER_DELTA:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(mLastSentIndex, 0);
        break;
    case M_LINEAR_RANGE:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 5);
        WriteRange(mDriver->GetLowerLinearLimit(), mDriver->GetUpperLinearLimit());
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
