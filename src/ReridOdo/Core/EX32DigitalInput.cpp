#include "ReridOdo/Core/EX32DigitalInput.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DigitalInputDriverBase.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cEX32DigitalInput::cEX32DigitalInput(cNonVolatileStorageManager& storage, cDigitalInputDriverBase* driver, UWORD number,
                                     const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mDriver(driver), mNumber(number),
      mHeadSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mBypass(static_cast<UBYTE*>(storage.AllocateBBSRAM(1))),
      mTailSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mHeadSentinel, HEAD_SENTINEL, mTailSentinel, TAIL_SENTINEL, GetName()))
    {
        *mBypass = 0;
        *mHeadSentinel = HEAD_SENTINEL;
        *mTailSentinel = TAIL_SENTINEL;
    }
    ApplySRCBypass(*mBypass != 0);
}

cEX32DigitalInput::~cEX32DigitalInput()
{
    Unregister();
}

void cEX32DigitalInput::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        SetStatus(message);
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus();
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter)
        {
            SetStatus(message);
        }
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        break;
    case M_SRC_BYPASS:
        SetSRCBypassInParameter(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEX32DigitalInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_SRC_BYPASS)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(*mBypass, 0);
    SyscallSendMessage(mReplyMessage);
}

void cEX32DigitalInput::ResetStatus()
{
    mChangedSinceStore = true;
    ApplySRCBypass(false);
    SendSRCBypass();
}

void cEX32DigitalInput::GetStatus(cTVNetMessage& message)
{
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(*mBypass, 1);
    SyscallSendMessage(mReplyMessage);
}

void cEX32DigitalInput::SetStatus(cTVNetMessage& message)
{
    if (!HasLength(message, STATUS_LENGTH))
    {
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return;
    }
    const bool bypass = UBYTEToBool(message.GetDataBufferUBYTE(1));
    if (bypass == GetSRCBypass())
    {
        return;
    }
    ApplySRCBypass(bypass);
    SendSRCBypass();
    mChangedSinceStore = true;
}

void cEX32DigitalInput::SetTrackingChanges(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceStore = false;
}

void cEX32DigitalInput::UpdateCurrentStore(cTVNetMessage& message)
{
    if (mTrackingChanges && !mChangedSinceStore)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(message);
}

void cEX32DigitalInput::SetSRCBypassInParameter(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    mChangedSinceStore = true;
    ApplySRCBypass(UBYTEToBool(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cEX32DigitalInput::ApplySRCBypass(bool bypass)
{
    *mBypass = BoolToUBYTE(bypass);
    if (mDriver)
    {
        mDriver->SetSRCBypass(mNumber, bypass);
    }
}

void cEX32DigitalInput::SendSRCBypass()
{
    cTVNetMessage message(1);
    message.mConnectionId = 0xFFFF;
    message.mSource = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mMethod = M_SRC_BYPASS;
    message.SetDataBufferUBYTE(*mBypass, 0);
    InformOtherObjects(message);
}

bool cEX32DigitalInput::HasLength(const cTVNetMessage& message, int length) const
{
    if (message.GetLength() < length)
    {
        TRACE_ERROR("Short message %d for \"%s\": %d bytes, %d needed", message.mMethod, GetName(), message.GetLength(),
                    length);
        return false;
    }
    return true;
}
