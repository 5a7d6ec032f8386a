#include "ReridOdo/Core/DigitalAttenuator.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DigitalAttenuatorDriver.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QtGlobal>

namespace
{
// A sum of many deltas is held in the gain word's range, never wrapped.
constexpr int SUM_LIMIT = 32767;
} // namespace

cDigitalAttenuator::cDigitalAttenuator(const char* name, cDigitalAttenuatorDriver* driver,
                                       cNonVolatileStorageManager& storage, bool loadDefaults)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, false), mDriver(driver),
      mStorage(static_cast<sStorage*>(storage.AllocateBBSRAM(sizeof(sStorage))))
{
    if (!storage.AreSentinelsCorrect(&mStorage->mFirstSentinel, FIRST_SENTINEL, &mStorage->mSecondSentinel,
                                     SECOND_SENTINEL, name) ||
        loadDefaults)
    {
        mStorage->mGainCompensation = 0;
        SetDefaults();
        InformObjectsOfNewSettings();
        mStorage->mFirstSentinel = FIRST_SENTINEL;
        mStorage->mSecondSentinel = SECOND_SENTINEL;
    }
    else
    {
        Write();
    }
    mCompensationSum = mStorage->mTrim;
}

void cDigitalAttenuator::SetDefaults()
{
    mStorage->mTrim = DEFAULT_GAIN;
    mCompensationSum = DEFAULT_GAIN;
    mStorage->mPolarity = 0;
    mStorage->mMute = 0;
    mStorage->mPadding = 0;
    Write();
}

void cDigitalAttenuator::LoadDefaults()
{
    SetDefaults();
    InformObjectsOfNewSettings();
}

void cDigitalAttenuator::Reset()
{
    mStorage->mGainCompensation = 0;
    LoadDefaults();
}

void cDigitalAttenuator::Refresh()
{
    Write();
}

void cDigitalAttenuator::Write()
{
    if (mDriver)
    {
        mDriver->ChangeDatt(GetMute() ? OFF : mStorage->mTrim, GetPolarity());
    }
}

void cDigitalAttenuator::SetGain(GAIN gain)
{
    mChangeTracking.MarkChanged();
    mStorage->mTrim = gain;
    mCompensationSum = gain;
    if (!GetMute())
    {
        Write();
    }
}

void cDigitalAttenuator::InformObjectsOfNewSettings()
{
    cTVNetMessage message;
    PrepareInformMessage(message, TRIM, 2);
    message.SetDataBufferUWORD(GainToUWORD(mStorage->mTrim), 0);
    InformOtherObjects(message);
    const UBYTE switches[] = {mStorage->mPolarity, mStorage->mMute, mStorage->mGainCompensation};
    for (UWORD k = 0; k < 3; ++k)
    {
        PrepareInformMessage(message, UWORD(POLARITY + k), 1);
        message.SetDataBufferUBYTE(switches[k], 0);
        InformOtherObjects(message);
    }
}

bool cDigitalAttenuator::ApplyParameter(const cTVNetMessage& message, int parameter)
{
    if (!HasParameterData(message, parameter == 0 ? 2 : 1, GetName()))
    {
        return false;
    }
    switch (parameter)
    {
    case 0:
        SetGain(UWORDToGain(message.GetDataBufferUWORD(0)));
        break;
    case 1:
        mChangeTracking.MarkChanged();
        mStorage->mPolarity = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        if (!GetMute())
        {
            Write();
        }
        break;
    case 2:
        mChangeTracking.MarkChanged();
        mStorage->mMute = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        Write();
        break;
    default:
        mStorage->mGainCompensation = BoolToUBYTE(message.GetDataBufferUBYTE(0) != 0);
        break;
    }
    return true;
}

void cDigitalAttenuator::NewPreAmpCompensationDelta(const cTVNetMessage& message)
{
    if (!GetGainCompensation() || !HasParameterData(message, 2, GetName()))
    {
        return;
    }
    mChangeTracking.MarkChanged();
    // Summed wide and held, so a long run of deltas never wraps to the other
    // end of the range.
    mCompensationSum = qBound(-SUM_LIMIT, mCompensationSum + SWORD(message.GetDataBufferUWORD(0)), SUM_LIMIT);
    mStorage->mTrim = GAIN(qBound(-COMPENSATED_TRIM_LIMIT, mCompensationSum, COMPENSATED_TRIM_LIMIT));
    cTVNetMessage inform;
    PrepareInformMessage(inform, TRIM, 2);
    inform.SetDataBufferUWORD(GainToUWORD(mStorage->mTrim), 0);
    InformOtherObjects(inform);
    if (!GetMute())
    {
        Write();
    }
}

void cDigitalAttenuator::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 5)
    {
        TRACE_ERROR("%s - status of %d bytes dropped", GetName(), message.GetLength());
        return;
    }
    if (message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return;
    }
    const GAIN trim = GAIN(message.GetDataBufferUWORD(1));
    const UBYTE polarity = BoolToUBYTE(message.GetDataBufferUBYTE(3) != 0);
    const UBYTE mute = BoolToUBYTE(message.GetDataBufferUBYTE(4) != 0);
    if (trim != mStorage->mTrim || polarity != mStorage->mPolarity || mute != mStorage->mMute)
    {
        mStorage->mTrim = trim;
        mCompensationSum = trim;
        mStorage->mPolarity = polarity;
        mStorage->mMute = mute;
        Write();
        InformObjectsOfNewSettings();
    }
    mChangeTracking.MarkChanged();
}

void cDigitalAttenuator::ReplyStatus(const cTVNetMessage& request)
{
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferUWORD(UWORD(mStorage->mTrim), 1);
    mReplyMessage.SetDataBufferUBYTE(mStorage->mPolarity, 3);
    mReplyMessage.SetDataBufferUBYTE(mStorage->mMute, 4);
    mReplyMessage.SetDataBufferUWORD(0, 5);
    SyscallSendMessage(mReplyMessage);
}

void cDigitalAttenuator::EntrypointMessage(cTVNetMessage& message)
{
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (IsParameterIndex(parameter))
    {
        if (ApplyParameter(message, parameter))
        {
            InformOtherObjects(message);
        }
        return;
    }
    switch (message.mMethod)
    {
    case PREAMP_GAIN_DELTA:
        NewPreAmpCompensationDelta(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        break;
    default:
        if (!mChangeTracking.HandleStoreMethod(
                message, mReplyMessage, mRecallSafe, [&] { SetStatus(message); }, [&] { ReplyStatus(message); }))
        {
            cNetObject::EntrypointMessage(message);
        }
        break;
    }
}

void cDigitalAttenuator::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case TRIM:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(mStorage->mTrim), 0);
        break;
    case POLARITY:
    case MUTE:
    case GAIN_COMPENSATION:
    {
        const UBYTE values[] = {mStorage->mPolarity, mStorage->mMute, mStorage->mGainCompensation};
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(values[sourceMethod - POLARITY], 0);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
