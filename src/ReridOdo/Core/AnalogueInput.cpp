#include "ReridOdo/Core/AnalogueInput.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/AnalogueInputDriverBase.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

namespace
{
constexpr UWORD HEAD_SENTINEL = 4900;
constexpr UWORD TAIL_SENTINEL = 10280;
constexpr UBYTE MUTE_TICKS = 5;
constexpr UBYTE SETTLE_TICKS = 20;

int WholeDb(GAIN gain)
{
    return gain & ~0xFF;
}
} // namespace

cAnalogueInput::cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UWORD input,
                               const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver), mInput(input),
      mHeadSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)))),
      mGain(static_cast<GAIN*>(storage.AllocateBBSRAM(sizeof(GAIN)))),
      mPad(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)))),
      mPhantomPower(static_cast<UBYTE*>(storage.AllocateBBSRAM(sizeof(UBYTE)))),
      mTailSentinel(static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))))
{
    if (!storage.AreSentinelsCorrect(mHeadSentinel, HEAD_SENTINEL, mTailSentinel, TAIL_SENTINEL, name))
    {
        *mGain = DEFAULT_GAIN;
        *mPad = 0;
        *mPhantomPower = 0;
        *mHeadSentinel = HEAD_SENTINEL;
        *mTailSentinel = TAIL_SENTINEL;
    }
    mTrackingReference = WholeDb(*mGain);
    mDriver->SetGain(mInput, *mGain);
    mDriver->SetPad(mInput, GetPad());
    mDriver->SetPhPwr(mInput, GetPhantomPower());
}

cAnalogueInput::~cAnalogueInput()
{
    Unregister();
}

void cAnalogueInput::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        if (SetStatus(message))
        {
            MoveTrackingReference();
        }
        break;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        break;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        ResetStatus();
        break;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallFilter && SetStatus(message))
        {
            MoveTrackingReference();
        }
        break;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mChangeTracking.WantsStatus(message, mReplyMessage))
        {
            GetStatus(message);
        }
        break;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        // A short request is traced and leaves tracking as it was.
        if (HasLength(message, sizeof(UBYTE)))
        {
            mChangeTracking.SetTracking(message);
        }
        break;
    case M_ALL_RELATIVE_UPDATE_CURRENT_STORE:
        UpdateRelativeStatus(message);
        break;
    case SET_STATUS_WITH_TRACKING:
        if (SetStatus(message))
        {
            DoGainTrackingDelta();
        }
        break;
    case GAIN_PARAMETER:
        if (HasLength(message, sizeof(UWORD)))
        {
            const UWORD word = message.GetDataBufferUWORD(0);
            SetGain(word, false);
            InformOtherObjects(message);
            InformAllWord(GAIN_WITHOUT_TRACKING_PARAMETER, word);
        }
        break;
    case GAIN_WITHOUT_TRACKING_PARAMETER:
        SetGainWithoutTracking(message);
        break;
    case PHANTOM_POWER_PARAMETER:
    case PAD_PARAMETER:
        SetSwitch(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

bool cAnalogueInput::HasLength(const cTVNetMessage& message, int length) const
{
    if (message.GetLength() >= length)
    {
        return true;
    }
    TRACE_ERROR("Short message (method 0x%X, %d bytes) for \"%s\"", message.mMethod, message.GetLength(), GetName());
    return false;
}

void cAnalogueInput::SetGain(UWORD gainWord, bool withoutTracking)
{
    mChangeTracking.MarkChanged();
    *mGain = UWORDToGain(gainWord);
    if (!withoutTracking)
    {
        DoGainTrackingDelta();
    }
    mDriver->SetGain(mInput, *mGain);
}

void cAnalogueInput::SetGainWithoutTracking(const cTVNetMessage& message)
{
    if (!HasLength(message, sizeof(UWORD)))
    {
        return;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    SetGain(word, true);
    MoveTrackingReference();
    InformOtherObjects(message);
    InformAllWord(GAIN_PARAMETER, word);
}

void cAnalogueInput::SetSwitch(const cTVNetMessage& message)
{
    if (!HasLength(message, sizeof(UBYTE)))
    {
        return;
    }
    const bool value = UBYTEToBool(message.GetDataBufferUBYTE(0));
    UBYTE* field = message.mMethod == PAD_PARAMETER ? mPad : mPhantomPower;
    if ((*field != 0) != value)
    {
        mChangeTracking.MarkChanged();
        *field = BoolToUBYTE(value);
        StartMuteSequence();
    }
    InformOtherObjects(message);
}

void cAnalogueInput::StartMuteSequence()
{
    mSequenceState = SEQUENCE_MUTING;
    mSequenceCounter = MUTE_TICKS;
}

void cAnalogueInput::ActionTick()
{
    switch (mSequenceState)
    {
    case SEQUENCE_MUTING:
        if (mSequenceCounter == MUTE_TICKS)
        {
            mDriver->MuteInput(mInput);
        }
        if (--mSequenceCounter == 0)
        {
            mSequenceState = SEQUENCE_SWITCHING;
        }
        break;
    case SEQUENCE_SWITCHING:
        mDriver->SetPhPwr(mInput, GetPhantomPower());
        mDriver->SetPad(mInput, GetPad());
        mSequenceCounter = SETTLE_TICKS;
        mSequenceState = SEQUENCE_SETTLING;
        break;
    case SEQUENCE_SETTLING:
        if (--mSequenceCounter == 0)
        {
            mDriver->UnMuteInput(mInput);
            mSequenceState = SEQUENCE_IDLE;
        }
        break;
    case SEQUENCE_IDLE:
        break;
    }
}

void cAnalogueInput::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    switch (sourceMethod)
    {
    case GAIN_PARAMETER:
    case GAIN_WITHOUT_TRACKING_PARAMETER:
        mReplyMessage.SetLength(sizeof(UWORD));
        mReplyMessage.SetDataBufferUWORD(GainToUWORD(*mGain), 0);
        break;
    case PHANTOM_POWER_PARAMETER:
        mReplyMessage.SetLength(sizeof(UBYTE));
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPhantomPower()), 0);
        break;
    case PAD_PARAMETER:
        mReplyMessage.SetLength(sizeof(UBYTE));
        mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(GetPad()), 0);
        break;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cAnalogueInput::SetOffline(bool offline)
{
    if (offline)
    {
        mOfflineSnapshot = {*mGain, GetPad(), GetPhantomPower()};
        return;
    }
    *mGain = mOfflineSnapshot.mGain;
    *mPad = BoolToUBYTE(mOfflineSnapshot.mPad);
    *mPhantomPower = BoolToUBYTE(mOfflineSnapshot.mPhantomPower);
    InformOtherObjectsOfGainChange(&mOfflineSnapshot.mGain);
    InformOtherObjectsOfPadChange(&mOfflineSnapshot.mPad);
    InformOtherObjectsOfPhantomPowerChange(&mOfflineSnapshot.mPhantomPower);
}

void cAnalogueInput::MIDISetGain(GAIN gain)
{
    *mGain = gain;
    mDriver->SetGain(mInput, gain);
    InformOtherObjectsOfGainChange(&gain);
}

void cAnalogueInput::MIDISetPad(bool pad)
{
    *mPad = BoolToUBYTE(pad);
    StartMuteSequence();
    InformOtherObjectsOfPadChange(&pad);
}

void cAnalogueInput::MIDISetPhantomPower(bool phantomPower)
{
    *mPhantomPower = BoolToUBYTE(phantomPower);
    StartMuteSequence();
    InformOtherObjectsOfPhantomPowerChange(&phantomPower);
}

int cAnalogueInput::DecodeStatus(const cTVNetMessage& message, int offset, sStatus& status)
{
    if (message.GetDataBufferUBYTE(offset) != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers");
        return 0;
    }
    if (!HasLength(message, offset + STATUS_LENGTH))
    {
        return 0;
    }
    status.mGain = message.GetDataBufferSWORD(offset + 1);
    status.mPad = UBYTEToBool(message.GetDataBufferUBYTE(offset + 3));
    status.mPhantomPower = UBYTEToBool(message.GetDataBufferUBYTE(offset + 4));
    mChangeTracking.MarkChanged();
    return offset + STATUS_LENGTH;
}

bool cAnalogueInput::SetStatus(const cTVNetMessage& message)
{
    sStatus status;
    if (DecodeStatus(message, 0, status) == 0)
    {
        return false;
    }
    if (status.mGain != *mGain)
    {
        *mGain = status.mGain;
        mDriver->SetGain(mInput, status.mGain);
        InformOtherObjectsOfGainChange(&status.mGain);
    }
    if (status.mPad != GetPad())
    {
        *mPad = BoolToUBYTE(status.mPad);
        StartMuteSequence();
        InformOtherObjectsOfPadChange(&status.mPad);
    }
    if (status.mPhantomPower != GetPhantomPower())
    {
        *mPhantomPower = BoolToUBYTE(status.mPhantomPower);
        StartMuteSequence();
        InformOtherObjectsOfPhantomPowerChange(&status.mPhantomPower);
    }
    return true;
}

void cAnalogueInput::ReplyStatus(const cTVNetMessage& request, const sStatus& status)
{
    mReplyMessage.SetLength(STATUS_LENGTH);
    mReplyMessage.SetDataBufferUBYTE(STATUS_VERSION, 0);
    mReplyMessage.SetDataBufferSWORD(status.mGain, 1);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(status.mPad), 3);
    mReplyMessage.SetDataBufferUBYTE(BoolToUBYTE(status.mPhantomPower), 4);
    mReplyMessage.mConnectionId = request.mConnectionId;
    mReplyMessage.mDestination = request.mSource;
    mReplyMessage.mMethod = M_REPLY_OK;
    SyscallSendMessage(mReplyMessage);
}

void cAnalogueInput::GetStatus(const cTVNetMessage& request)
{
    ReplyStatus(request, {*mGain, GetPad(), GetPhantomPower()});
}

void cAnalogueInput::ResetStatus()
{
    mChangeTracking.MarkChanged();
    *mGain = DEFAULT_GAIN;
    *mPad = 0;
    *mPhantomPower = 0;
    mDriver->SetGain(mInput, DEFAULT_GAIN);
    mDriver->SetPad(mInput, false);
    mDriver->SetPhPwr(mInput, false);
    const bool off = false;
    InformOtherObjectsOfGainChange(mGain);
    InformOtherObjectsOfPadChange(&off);
    InformOtherObjectsOfPhantomPowerChange(&off);
    DoGainTrackingDelta();
}

void cAnalogueInput::UpdateRelativeStatus(const cTVNetMessage& request)
{
    if (!mChangeTracking.WantsStatus(request, mReplyMessage))
    {
        return;
    }
    sStatus oldStatus;
    sStatus newStatus;
    const bool oldRead = DecodeStatus(request, 0, oldStatus) != 0;
    const bool newRead = DecodeStatus(request, STATUS_LENGTH, newStatus) != 0;
    if (!oldRead || !newRead)
    {
        // A scene that cannot be read keeps what it has.
        SendEmptyReply(request.mConnectionId, request.mSource, M_REPLY_FAIL);
        return;
    }
    ReplyStatus(request, {AddRelativeGain(oldStatus.mGain, newStatus.mGain, *mGain), GetPad(), GetPhantomPower()});
}

GAIN cAnalogueInput::AddRelativeGain(GAIN oldGain, GAIN newGain, int current)
{
    const int gain = current + newGain - oldGain;
    return GAIN(gain < MINIMUM_RELATIVE_GAIN ? MINIMUM_RELATIVE_GAIN
                                             : (gain > MAXIMUM_RELATIVE_GAIN ? MAXIMUM_RELATIVE_GAIN : gain));
}

void cAnalogueInput::DoGainTrackingDelta()
{
    const int whole = WholeDb(*mGain);
    if (whole == mTrackingReference)
    {
        return;
    }
    // A jump across the whole gain range would not fit the word; the largest
    // delta of the right sign is the nearest truth.
    const int delta = mTrackingReference - whole;
    SendNewGainDeltaForGainCompensation(SWORD(delta < -32768 ? -32768 : (delta > 32767 ? 32767 : delta)));
    mTrackingReference = whole;
}

void cAnalogueInput::MoveTrackingReference()
{
    mTrackingReference = WholeDb(*mGain);
}

void cAnalogueInput::SendNewGainDeltaForGainCompensation(SWORD delta)
{
    cTVNetMessage message(sizeof(SWORD));
    message.SetDataBufferSWORD(delta, 0);
    InformAll(GAIN_TRACKING_DELTA_PARAMETER, message);
}

void cAnalogueInput::InformOtherObjectsOfGainChange(const GAIN* gain)
{
    const UWORD word = GainToUWORD(*gain);
    InformAllWord(GAIN_PARAMETER, word);
    InformAllWord(GAIN_WITHOUT_TRACKING_PARAMETER, word);
}

void cAnalogueInput::InformOtherObjectsOfPadChange(const bool* pad)
{
    InformAllByte(PAD_PARAMETER, BoolToUBYTE(*pad));
}

void cAnalogueInput::InformOtherObjectsOfPhantomPowerChange(const bool* phantomPower)
{
    InformAllByte(PHANTOM_POWER_PARAMETER, BoolToUBYTE(*phantomPower));
}

void cAnalogueInput::InformAllByte(UWORD parameter, UBYTE value)
{
    cTVNetMessage message(sizeof(UBYTE));
    message.SetDataBufferUBYTE(value, 0);
    InformAll(parameter, message);
}

void cAnalogueInput::InformAllWord(UWORD parameter, UWORD value)
{
    cTVNetMessage message(sizeof(UWORD));
    message.SetDataBufferUWORD(value, 0);
    InformAll(parameter, message);
}

void cAnalogueInput::InformAll(UWORD parameter, const cTVNetMessage& value)
{
    cTVNetMessage message(value);
    message.mMethod = parameter;
    // No subscriber has this address, so none is skipped as the sender.
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mSource = INVALID_HANDLE;
    InformOtherObjects(message);
}
