#include "ReridOdo/Core/DirectOutput.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/DirectOutputDriver.h"
#include "ReridOdo/Core/KRIdentification.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "ReridOdo/Core/UnitIntermediate.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QtGlobal>

namespace
{
constexpr const char* INPUT_MIXER = "Input Mixer";
constexpr UWORD INPUT_MAIN_GAIN = 0x3000;
constexpr UWORD INPUT_MUTE = 0x3180;
constexpr UWORD INPUT_TOTAL_MAIN_GAIN = 0xF140;
} // namespace

GAIN cDirectOutput::Sum(GAIN a, GAIN b)
{
    if (a == OFF || b == OFF)
    {
        return OFF;
    }
    const int sum = int(a) + int(b);
    return sum <= OFF ? OFF : GAIN(qMin(sum, 32767));
}

cDirectOutput::cDirectOutput(const char* name, cDirectOutputDriver* driver, UBYTE channel,
                             cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mDriver(driver), mChannel(channel),
      mFirstSentinel(AllocateStorageBlock<UWORD>(storage)), mTrim(AllocateStorageBlock<SWORD>(storage)),
      mSecondSentinel(AllocateStorageBlock<UWORD>(storage)), mFaderGain(OFF), mTotalMainGain(OFF)
{
    if (storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        UpdateDriverTrim();
    }
    else
    {
        Reset();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    UpdateDriverSource();
    mStereo = IsInputPairStereo(channel);
    CreateAssignments(false);
    if (mDriver)
    {
        mDriver->SetTrim(OFF);
    }
    mChangeTracking.Reset();
}

cDirectOutput::~cDirectOutput()
{
    Unregister();
}

void cDirectOutput::CreateAssignments(bool remove)
{
    if (!gSystemBuilder)
    {
        return;
    }
    // Both halves of a stereo pair follow its left input.
    const UBYTE input = mStereo ? UBYTE(mChannel & ~1) : mChannel;
    cUnitIntermediate::QueueLink(INPUT_MIXER, UWORD(INPUT_MAIN_GAIN + input), GetName(), FADER_GAIN, remove, false);
    cUnitIntermediate::QueueLink(INPUT_MIXER, UWORD(INPUT_MUTE + input), GetName(), CHANNEL_MUTE, remove, false);
    cUnitIntermediate::QueueLink(INPUT_MIXER, UWORD(INPUT_TOTAL_MAIN_GAIN + input), GetName(), TOTAL_MAIN_GAIN, remove,
                                 false);
}

void cDirectOutput::NewInputStereoConfiguration()
{
    const bool stereo = IsInputPairStereo(mChannel);
    if (stereo != mStereo)
    {
        CreateAssignments(true);
        mStereo = stereo;
        CreateAssignments(false);
    }
}

void cDirectOutput::UpdateDriverTrim()
{
    if (!mActive || !mDriver)
    {
        return;
    }
    GAIN gain = *mTrim;
    if (mFollowMute && mChannelMuted)
    {
        gain = OFF;
    }
    else if (mFollowTotalGain)
    {
        gain = mChannelMuted ? OFF : Sum(*mTrim, mTotalMainGain);
    }
    else if (mFollowFader)
    {
        gain = Sum(*mTrim, mFaderGain);
    }
    mDriver->SetTrim(gain);
}

void cDirectOutput::UpdateDriverSource()
{
    if (mDriver)
    {
        mDriver->SetSource(mSourcePoint < NUMBER_OF_INPUT_SOURCE_POINTS ? eInputChannelSourcePoint(mSourcePoint)
                                                                        : NUMBER_OF_INPUT_SOURCE_POINTS);
    }
}

void cDirectOutput::SetTrim(GAIN trim)
{
    *mTrim = trim;
    mChangeTracking.MarkChanged();
    UpdateDriverTrim();
}

void cDirectOutput::Reset()
{
    SetTrim(0);
    InformTrim();
}

void cDirectOutput::InformTrim()
{
    PrepareInformMessage(mInformMessage, M_TRIM, 2);
    mInformMessage.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
    InformOtherObjects(mInformMessage);
}

void cDirectOutput::NewPreAmpGain(const cTVNetMessage& message)
{
    const GAIN gain = UWORDToGain(message.GetDataBufferUWORD(0));
    // An unplugged or switched-off preamp says nothing about the gain to make
    // up for.
    if (gain == OFF)
    {
        return;
    }
    if (mFirstPreampGain)
    {
        mFirstPreampGain = false;
    }
    else if (mPreampCompensation)
    {
        const int trim = int(mLastPreampGain) - int(gain) + int(*mTrim);
        *mTrim = GAIN(qBound(LOWEST_COMPENSATED_TRIM, trim, HIGHEST_COMPENSATED_TRIM));
        InformTrim();
        UpdateDriverTrim();
    }
    mLastPreampGain = gain;
}

bool cDirectOutput::HandleParameter(const cTVNetMessage& message)
{
    const bool word = message.mMethod == M_TRIM || message.mMethod == TOTAL_MAIN_GAIN ||
                      message.mMethod == FADER_GAIN || message.mMethod == PREAMP_GAIN;
    if (!HasParameterData(message, word ? 2 : 1, GetName()))
    {
        return false;
    }
    const bool on = message.GetDataBufferUBYTE(0) != 0;
    switch (message.mMethod)
    {
    case SOURCE_POINT:
        mSourcePoint = message.GetDataBufferUBYTE(0);
        UpdateDriverSource();
        return true;
    case M_TRIM:
        SetTrim(UWORDToGain(message.GetDataBufferUWORD(0)));
        return true;
    case FOLLOW_FADER:
        mFollowFader = on;
        UpdateDriverTrim();
        break;
    case FOLLOW_MUTE:
        mFollowMute = on;
        mActive = true;
        UpdateDriverTrim();
        break;
    case PREAMP_COMPENSATION:
        mPreampCompensation = on;
        break;
    case FOLLOW_TOTAL_GAIN:
        mFollowTotalGain = on;
        UpdateDriverTrim();
        break;
    case TOTAL_MAIN_GAIN:
        mTotalMainGain = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mFollowTotalGain)
        {
            UpdateDriverTrim();
        }
        break;
    case FADER_GAIN:
        mFaderGain = UWORDToGain(message.GetDataBufferUWORD(0));
        if (mFollowFader)
        {
            UpdateDriverTrim();
        }
        break;
    case CHANNEL_MUTE:
        mChannelMuted = on;
        if (mFollowMute || mFollowTotalGain)
        {
            UpdateDriverTrim();
        }
        break;
    default:
        NewPreAmpGain(message);
        break;
    }
    return false;
}

void cDirectOutput::SetStatus(const cTVNetMessage& message)
{
    if (message.GetLength() < 1 || message.GetDataBufferUBYTE(0) != STATUS_VERSION)
    {
        TRACE_ERROR("Direct output version mismatch");
        return;
    }
    if (message.GetLength() < STATUS_LENGTH)
    {
        TRACE_ERROR("%s - status of %d bytes dropped", GetName(), message.GetLength());
        return;
    }
    const GAIN trim = message.GetDataBufferSWORD(1);
    if (trim != *mTrim)
    {
        SetTrim(trim);
        InformTrim();
    }
    mChangeTracking.MarkChanged();
}

void cDirectOutput::ReplyStatus(const cTVNetMessage& request)
{
    PrepareSyncReply(mReplyMessage, request.mConnectionId, request.mSource, M_REPLY_OK, STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferSWORD(*mTrim, 1);
    SyscallSendMessage(mReplyMessage);
}

void cDirectOutput::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case SOURCE_POINT:
    case M_TRIM:
    case FOLLOW_FADER:
    case FOLLOW_MUTE:
    case PREAMP_COMPENSATION:
    case FOLLOW_TOTAL_GAIN:
    case TOTAL_MAIN_GAIN:
    case FADER_GAIN:
    case CHANNEL_MUTE:
    case PREAMP_GAIN:
        // Only the source point and the trim are passed on.
        if (HandleParameter(message))
        {
            InformOtherObjects(message);
        }
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        LoadDefaults();
        return;
    default:
        break;
    }
    if (!mChangeTracking.HandleStoreMethod(
            message, mReplyMessage, mRecallSafe, [&] { SetStatus(message); }, [&] { ReplyStatus(message); }))
    {
        cNetObject::EntrypointMessage(message);
    }
}

void cDirectOutput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case SOURCE_POINT:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(mSourcePoint, 0);
        break;
    case M_TRIM:
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 2);
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(*mTrim), 0);
        break;
    case FOLLOW_FADER:
    case FOLLOW_MUTE:
    case PREAMP_COMPENSATION:
    case FOLLOW_TOTAL_GAIN:
    {
        const bool switches[] = {mFollowFader, mFollowMute, mPreampCompensation, mFollowTotalGain};
        PrepareSyncReply(mReplyMessage, connectionId, handle, method, 1);
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(switches[sourceMethod - FOLLOW_FADER]), 0);
        break;
    }
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    SyscallSendMessage(mReplyMessage);
}
