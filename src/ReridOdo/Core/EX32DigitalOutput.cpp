#include "ReridOdo/Core/EX32DigitalOutput.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cEX32DigitalOutput::cEX32DigitalOutput(cNonVolatileStorageManager& storage, cDigitalOutputDriverBase* driver,
                                       UWORD number, const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mDriver(driver), mNumber(number),
      mHeadSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mSampleRate(static_cast<eDigitalOutputSampleRate*>(storage.AllocateBBSRAM(sizeof(eDigitalOutputSampleRate)))),
      mTailSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mHeadSentinel, HEAD_SENTINEL, mTailSentinel, TAIL_SENTINEL, GetName()))
    {
        *mSampleRate = DEFAULT_SAMPLE_RATE;
        *mHeadSentinel = HEAD_SENTINEL;
        *mTailSentinel = TAIL_SENTINEL;
    }
    ApplySampleRate(*mSampleRate);
}

cEX32DigitalOutput::~cEX32DigitalOutput()
{
    Unregister();
}

void cEX32DigitalOutput::EntrypointMessage(cTVNetMessage& message)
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
    case M_SAMPLE_RATE:
        SetSampleRateInParameter(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEX32DigitalOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod != M_SAMPLE_RATE)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(1);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mSampleRate), 0);
    SyscallSendMessage(mReplyMessage);
}

void cEX32DigitalOutput::ResetStatus()
{
    mChangedSinceStore = true;
    ApplySampleRate(DEFAULT_SAMPLE_RATE);
    SendSampleRate();
}

void cEX32DigitalOutput::GetStatus(cTVNetMessage& message)
{
    mReplyMessage.mConnectionId = message.mConnectionId;
    mReplyMessage.mDestination = message.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUBYTE(UBYTE(*mSampleRate), 1);
    SyscallSendMessage(mReplyMessage);
}

void cEX32DigitalOutput::SetStatus(cTVNetMessage& message)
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
    // Unlike the inputs, a status of the right version always counts as a change.
    mChangedSinceStore = true;
    const eDigitalOutputSampleRate rate = eDigitalOutputSampleRate(message.GetDataBufferUBYTE(1));
    if (rate == *mSampleRate)
    {
        return;
    }
    ApplySampleRate(rate);
    SendSampleRate();
}

void cEX32DigitalOutput::SetTrackingChanges(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    mChangedSinceStore = false;
}

void cEX32DigitalOutput::UpdateCurrentStore(cTVNetMessage& message)
{
    if (mTrackingChanges && !mChangedSinceStore)
    {
        SendEmptyReply(message.mConnectionId, message.mSource, M_REPLY_FAIL);
        return;
    }
    GetStatus(message);
}

void cEX32DigitalOutput::SetSampleRateInParameter(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    mChangedSinceStore = true;
    ApplySampleRate(eDigitalOutputSampleRate(message.GetDataBufferUBYTE(0)));
    InformOtherObjects(message);
}

void cEX32DigitalOutput::ApplySampleRate(eDigitalOutputSampleRate rate)
{
    *mSampleRate = rate;
    if (mDriver)
    {
        mDriver->SetSampleRate(mNumber, rate);
    }
}

void cEX32DigitalOutput::SendSampleRate()
{
    cTVNetMessage message(1);
    message.mConnectionId = 0xFFFF;
    message.mSource = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mMethod = M_SAMPLE_RATE;
    message.SetDataBufferUBYTE(UBYTE(*mSampleRate), 0);
    InformOtherObjects(message);
}

bool cEX32DigitalOutput::HasLength(const cTVNetMessage& message, int length) const
{
    if (message.GetLength() < length)
    {
        TRACE_ERROR("Short message %d for \"%s\": %d bytes, %d needed", message.mMethod, GetName(), message.GetLength(),
                    length);
        return false;
    }
    return true;
}
