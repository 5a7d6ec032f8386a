#include "ReridOdo/Core/Gate.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/GateDriver.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

const double cGate::DSP_SIDECHAIN_SAMPLE_INTERVAL = double(float(1.0 / 96000.0));

// One block per setting, in the order that is the stored layout.
struct cGate::sStore
{
    UWORD* mFirstSentinel;
    ULONG* mType;
    SWORD* mThreshold;
    SWORD* mUpperThreshold;
    SWORD* mLowerThreshold;
    SWORD* mDepth;
    UWORD* mHold;
    ULONG* mReleaseType;
    UWORD* mRelease;
    UWORD* mAttack;
    ULONG* mTimingSelection;
    UWORD* mIn;
    UWORD* mSecondSentinel;
};

namespace
{
constexpr SWORD GATE_LOWER_LEVEL_OFFSET = 768;
constexpr ULONG EXPANDER_HOLD_SAMPLES = 16;
constexpr int RAMP_STEP_LIMIT = 255;
const int VERSION_LENGTHS[] = {0, 24, 25, cGate::STATUS_LENGTH};

struct sTiming
{
    UWORD mAttack;
    UWORD mRelease;
};
const sTiming GATE_TIMING_SELECTIONS[NUMBER_OF_GATE_TIMING_SELECTIONS] = {
    {22909, 33954}, {22038, 32633}, {20717, 29790}};

bool IsExpander(eGateType type)
{
    return type == GATE_TYPE_DUAL_EXPANDER || type == GATE_TYPE_SOURCE_EXPANDER;
}

bool IsKnownType(eGateType type)
{
    return type >= GATE_TYPE_GATE && type < NUMBER_OF_GATE_TYPES;
}

void ReportUnknownType(eGateType type)
{
    if (!IsKnownType(type))
    {
        TRACE_ERROR("Unhandled gate type! %d", int(type));
    }
}

// The K and 1 - K words of a time word.
struct sKWords
{
    ULONG mK;
    ULONG mOneMinusK;
};
sKWords KWords(UWORD time)
{
    const double k = cGate::ConvertTimeToK(time);
    return {cGateDriver::Q28Word(k), cGateDriver::Q28Word(1.0 - k)};
}
} // namespace

cGate::cGate(UBYTE channel, const char* name, cGateDriver* driver, cNonVolatileStorageManager& storage)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver), mLeft(channel % 2 == 0)
{
    AllocateStore(storage);
    if (storage.AreSentinelsCorrect(mStore->mFirstSentinel, SENTINEL_BEGINNING, mStore->mSecondSentinel, SENTINEL_END,
                                    name))
    {
        const sStore& m = *mStore;
        mSettings = {eGateType(*m.mType),
                     *m.mThreshold,
                     *m.mUpperThreshold,
                     *m.mLowerThreshold,
                     *m.mDepth,
                     *m.mHold,
                     eReleaseType(*m.mReleaseType),
                     *m.mRelease,
                     *m.mAttack,
                     eGateTimingSelections(*m.mTimingSelection),
                     *m.mIn != 0};
        if (!IsKnownType(mSettings.mType))
        {
            // A damaged image: the gate would refuse most settings for good.
            InitalizeAndValidateAllValuesByCurrentType();
        }
        if (*m.mTimingSelection >= NUMBER_OF_GATE_TIMING_SELECTIONS)
        {
            TRACE_ERROR("Stored timing selection %u out of range", unsigned(*m.mTimingSelection));
            mSettings.mTimingSelection = ATTACK_3_MSEC_RELEASE_100_MSEC;
        }
        cGateExpanderLimits::ValidateThresholdValues(mSettings.mType, mSettings.mUpperThreshold,
                                                     mSettings.mLowerThreshold);
        StoreSettings();
    }
    else
    {
        InitalizeAndValidateAllValues();
        *mStore->mFirstSentinel = SENTINEL_BEGINNING;
        *mStore->mSecondSentinel = SENTINEL_END;
    }
    mRecallSafe = false;
    mChangeTracking.Reset();
    mFirstPush = true;
}

cGate::~cGate()
{
    Unregister();
    delete mStore;
}

void cGate::AllocateStore(cNonVolatileStorageManager& storage)
{
    mStore = new sStore;
    sStore& m = *mStore;
    AllocateStorageBlock(storage, m.mFirstSentinel);
    AllocateStorageBlock(storage, m.mType);
    AllocateStorageBlock(storage, m.mThreshold);
    AllocateStorageBlock(storage, m.mUpperThreshold);
    AllocateStorageBlock(storage, m.mLowerThreshold);
    AllocateStorageBlock(storage, m.mDepth);
    AllocateStorageBlock(storage, m.mHold);
    AllocateStorageBlock(storage, m.mReleaseType);
    AllocateStorageBlock(storage, m.mRelease);
    AllocateStorageBlock(storage, m.mAttack);
    AllocateStorageBlock(storage, m.mTimingSelection);
    AllocateStorageBlock(storage, m.mIn);
    AllocateStorageBlock(storage, m.mSecondSentinel);
}

void cGate::StoreSettings()
{
    const sSettings& s = mSettings;
    sStore& m = *mStore;
    *m.mType = ULONG(s.mType);
    *m.mThreshold = s.mThreshold;
    *m.mUpperThreshold = s.mUpperThreshold;
    *m.mLowerThreshold = s.mLowerThreshold;
    *m.mDepth = s.mDepth;
    *m.mHold = s.mHold;
    *m.mReleaseType = ULONG(s.mReleaseType);
    *m.mRelease = s.mRelease;
    *m.mAttack = s.mAttack;
    *m.mTimingSelection = ULONG(s.mTimingSelection);
    *m.mIn = s.mIn ? 1 : 0;
}

cGate::sSettings cGate::DefaultSettings(eGateType type)
{
    sSettings s{type,  SWORD(0xDC00),       SWORD(0xDC00), SWORD(0xCC00), 5120,
                31374, RELEASE_TYPE_LINEAR, 28852,         12072,         ATTACK_3_MSEC_RELEASE_100_MSEC,
                false};
    switch (type)
    {
    case GATE_TYPE_DUCKER:
        s.mThreshold = SWORD(0xF900);
        s.mUpperThreshold = SWORD(0xF900);
        s.mLowerThreshold = SWORD(0xE900);
        s.mHold = 30428;
        s.mRelease = 28714;
        s.mAttack = 25625;
        break;
    case GATE_TYPE_DUAL_EXPANDER:
        s.mRelease = 29790;
        s.mAttack = 20717;
        break;
    case GATE_TYPE_SOURCE_EXPANDER:
        s.mLowerThreshold = SWORD(s.mUpperThreshold - cGateExpanderLimits::SOURCE_EXPANDER_LOWER_THRESHOLD_OFFSET);
        s.mRelease = 29790;
        s.mAttack = 20717;
        break;
    default:
        break;
    }
    return s;
}

UWORD cGate::TimingAttack(eGateTimingSelections selection)
{
    return GATE_TIMING_SELECTIONS[std::min<unsigned>(selection, ATTACK_3_MSEC_RELEASE_100_MSEC)].mAttack;
}

UWORD cGate::TimingRelease(eGateTimingSelections selection)
{
    return GATE_TIMING_SELECTIONS[std::min<unsigned>(selection, ATTACK_3_MSEC_RELEASE_100_MSEC)].mRelease;
}

ULONG cGate::ConvertHoldTimeToCoeff(UWORD hold)
{
    return ULONG(static_cast<long long>(UWORDToTime(hold) / DSP_SIDECHAIN_SAMPLE_INTERVAL));
}

double cGate::ConvertTimeToK(UWORD time)
{
    const double seconds = UWORDToTime(time);
    if (seconds <= 0.0)
    {
        return 0.0;
    }
    return std::max(0.0, std::min(1.0, std::exp(-DSP_SIDECHAIN_SAMPLE_INTERVAL / seconds)));
}

void cGate::InitalizeAndValidateAllValuesByCurrentType()
{
    mChangeTracking.MarkChanged();
    if (!IsKnownType(mSettings.mType))
    {
        TRACE_ERROR("Unhandled Gate Type: %d", int(mSettings.mType));
        mSettings.mType = GATE_TYPE_GATE;
    }
    mSettings = DefaultSettings(mSettings.mType);
    cGateExpanderLimits::ValidateThresholdValues(mSettings.mType, mSettings.mUpperThreshold, mSettings.mLowerThreshold);
    StoreSettings();
}

void cGate::InitalizeAndValidateAllValues()
{
    mSettings.mType = GATE_TYPE_GATE;
    InitalizeAndValidateAllValuesByCurrentType();
}

void cGate::SetPairedUnit(cGate* partner)
{
    if (mPartner)
    {
        TRACE_ERROR("Paired Unit already set! %s", mPartner->GetName());
        return;
    }
    mPartner = partner;
}

void cGate::SetStereoMode(bool stereo, bool push)
{
    if (stereo == mStereo)
    {
        return;
    }
    mStereo = stereo;
    if (!stereo)
    {
        mSlave = false;
        mMaster = false;
        return;
    }
    mSlave = !mLeft;
    mMaster = mLeft;
    if (mMaster && push && mPartner)
    {
        for (eBlock block : {BLOCK_TYPE, BLOCK_THRESHOLDS, BLOCK_DEPTH, BLOCK_HOLD, BLOCK_ATTACK_RELEASE, BLOCK_IN})
        {
            CopyBlockTo(*mPartner, block);
            mPartner->FlushBlock(block);
        }
    }
}

void cGate::PushAllUnitSettings()
{
    for (eBlock block : {BLOCK_TYPE, BLOCK_THRESHOLDS, BLOCK_DEPTH, BLOCK_HOLD, BLOCK_ATTACK_RELEASE, BLOCK_IN})
    {
        PushBlock(block);
    }
    if (mMaster && mPartner)
    {
        mPartner->mFirstPush = false;
    }
    mFirstPush = false;
}

void cGate::PushBlock(eBlock block)
{
    if (mMaster && mPartner)
    {
        CopyBlockTo(*mPartner, block);
        mPartner->FlushBlock(block);
    }
    FlushBlock(block);
}

void cGate::CopyBlockTo(cGate& partner, eBlock block) const
{
    const sSettings& s = mSettings;
    sSettings& p = partner.mSettings;
    switch (block)
    {
    case BLOCK_TYPE:
        p.mType = s.mType;
        break;
    case BLOCK_THRESHOLDS:
        p.mThreshold = s.mThreshold;
        p.mUpperThreshold = s.mUpperThreshold;
        p.mLowerThreshold = s.mLowerThreshold;
        break;
    case BLOCK_DEPTH:
        p.mDepth = s.mDepth;
        break;
    case BLOCK_HOLD:
        p.mHold = s.mHold;
        break;
    case BLOCK_ATTACK_RELEASE:
        p.mTimingSelection = s.mTimingSelection;
        p.mAttack = s.mAttack;
        p.mReleaseType = s.mReleaseType;
        p.mRelease = s.mRelease;
        break;
    case BLOCK_IN:
        p.mIn = s.mIn;
        break;
    }
    partner.StoreSettings();
}

void cGate::FlushBlock(eBlock block)
{
    switch (block)
    {
    case BLOCK_TYPE:
        GateTypeFinalDriverFlush();
        break;
    case BLOCK_THRESHOLDS:
        ThresholdFinalDriverFlush();
        break;
    case BLOCK_DEPTH:
        DepthFinalDriverFlush();
        break;
    case BLOCK_HOLD:
        HoldFinalDriverFlush();
        break;
    case BLOCK_ATTACK_RELEASE:
        AttackReleaseFinalDriverFlush();
        break;
    case BLOCK_IN:
        BypassFinalDriverFlush();
        break;
    }
}

void cGate::GateTypeFinalDriverFlush()
{
    ReportUnknownType(mSettings.mType);
    mDriver->ChangePSECurve(PSE_CURVE_SMOOTH);
}

cGate::sLevels cGate::ThresholdTargets() const
{
    const sSettings& s = mSettings;
    sLevels levels;
    switch (s.mType)
    {
    case GATE_TYPE_DUAL_EXPANDER:
        levels = {s.mLowerThreshold, s.mUpperThreshold, true};
        break;
    case GATE_TYPE_SOURCE_EXPANDER:
        levels = {SWORD(s.mUpperThreshold - cGateExpanderLimits::SOURCE_EXPANDER_LOWER_THRESHOLD_OFFSET),
                  s.mUpperThreshold, true};
        break;
    default:
        ReportUnknownType(s.mType);
        levels = {SWORD(s.mThreshold - GATE_LOWER_LEVEL_OFFSET), s.mThreshold, false};
        break;
    }
    return levels;
}

void cGate::ThresholdFinalDriverFlush()
{
    mTarget = ThresholdTargets();
    if (mTarget != mWritten)
    {
        mRampPending = true;
    }
    if (mRampPending && !mFirstPush)
    {
        return;
    }
    mWritten = mTarget;
    mDriver->ChangeThresholds(mWritten.mLower, mWritten.mUpper, mWritten.mExpander);
    mRampPending = false;
}

bool cGate::ShouldRampThresholds() const
{
    return mWritten != mTarget;
}

void cGate::ActionTick()
{
    if (mFirstPush || !mRampPending)
    {
        return;
    }
    auto step = [](SWORD written, SWORD target)
    {
        if (std::abs(int(target) - int(written)) > RAMP_STEP_LIMIT)
        {
            return SWORD(RAMP_K * float(written) + RAMP_OMK * float(target));
        }
        return target;
    };
    mWritten.mLower = step(mWritten.mLower, mTarget.mLower);
    mWritten.mUpper = step(mWritten.mUpper, mTarget.mUpper);
    mWritten.mExpander = mTarget.mExpander;
    mDriver->ChangeThresholds(mWritten.mLower, mWritten.mUpper, mWritten.mExpander);
    mRampPending = ShouldRampThresholds();
}

void cGate::DepthFinalDriverFlush()
{
    const sSettings& s = mSettings;
    ReportUnknownType(s.mType);
    if (s.mType == GATE_TYPE_DUCKER)
    {
        mDriver->ChangeDepth(0, s.mDepth);
    }
    else
    {
        mDriver->ChangeDepth(s.mDepth, 0);
    }
}

void cGate::HoldFinalDriverFlush()
{
    ReportUnknownType(mSettings.mType);
    mDriver->ChangeHold(IsExpander(mSettings.mType) ? EXPANDER_HOLD_SAMPLES : ConvertHoldTimeToCoeff(mSettings.mHold));
}

void cGate::AttackReleaseFinalDriverFlush()
{
    const sSettings& s = mSettings;
    ReportUnknownType(s.mType);
    switch (s.mType)
    {
    case GATE_TYPE_DUCKER:
    {
        // The ducker's gain falls with what the gate uses to rise.
        const sKWords release = KWords(s.mRelease);
        const sKWords attack = KWords(s.mAttack);
        mDriver->ChangeAttack(release.mOneMinusK, release.mK);
        mDriver->ChangeRelease(attack.mOneMinusK, attack.mK);
        break;
    }
    case GATE_TYPE_DUAL_EXPANDER:
    {
        const sKWords attack = KWords(s.mAttack);
        const sKWords release = KWords(s.mRelease);
        mDriver->ChangeAttack(attack.mOneMinusK, attack.mK);
        mDriver->ChangeRelease(s.mReleaseType == RELEASE_TYPE_EXPONENTIAL ? release.mOneMinusK : 0, release.mK);
        break;
    }
    case GATE_TYPE_SOURCE_EXPANDER:
    {
        const sKWords attack = KWords(TimingAttack(s.mTimingSelection));
        const sKWords release = KWords(TimingRelease(s.mTimingSelection));
        mDriver->ChangeAttack(attack.mOneMinusK, attack.mK);
        mDriver->ChangeRelease(0, release.mK);
        break;
    }
    default:
    {
        const sKWords attack = KWords(s.mAttack);
        const sKWords release = KWords(s.mRelease);
        mDriver->ChangeAttack(attack.mOneMinusK, attack.mK);
        mDriver->ChangeRelease(release.mOneMinusK, release.mK);
        break;
    }
    }
}

void cGate::BypassFinalDriverFlush()
{
    mDriver->ChangeBypass(mSettings.mIn);
}

void cGate::Reset()
{
    if (mSlave)
    {
        return;
    }
    LoadDefaultsAndAnnounce(true);
}

void cGate::LoadDefaultsAndAnnounce(bool toGate)
{
    const eGateType previous = mSettings.mType;
    if (toGate)
    {
        mSettings.mType = GATE_TYPE_GATE;
    }
    InitalizeAndValidateAllValuesByCurrentType();
    PushAllUnitSettings();
    InformObjectsOfNewSettings(previous);
}

bool cGate::FillParameter(UWORD method)
{
    const sSettings& s = mSettings;
    auto word = [this](UWORD value) { cParameterValue::SetWord(mOutgoing, value); };
    auto byte = [this](UBYTE value) { cParameterValue::SetByte(mOutgoing, value); };
    switch (method)
    {
    case RELEASE_TYPE:
        byte(UBYTE(s.mReleaseType));
        break;
    case THRESHOLD:
        word(GainToUWORD(s.mThreshold));
        break;
    case UPPER_THRESHOLD:
        word(GainToUWORD(s.mUpperThreshold));
        break;
    case LOWER_THRESHOLD:
        word(GainToUWORD(s.mLowerThreshold));
        break;
    case ATTACK:
        word(s.mAttack);
        break;
    case HOLD:
        word(s.mHold);
        break;
    case DEPTH:
        word(GainToUWORD(s.mDepth));
        break;
    case RELEASE:
        word(s.mRelease);
        break;
    case TIMING_SELECTION:
        byte(UBYTE(s.mTimingSelection));
        break;
    case IN:
        byte(BoolToUBYTE(s.mIn));
        break;
    case STATUS:
        FillStatus();
        break;
    case GATE_TYPE:
        byte(UBYTE(s.mType));
        break;
    default:
        return false;
    }
    return true;
}

void cGate::InformStored(UWORD method)
{
    FillParameter(method);
    mOutgoing.mConnectionId = LOCAL;
    mOutgoing.mSource = LOCAL;
    mOutgoing.mDestination = LOCAL;
    mOutgoing.mMethod = method;
    InformOtherObjects(mOutgoing);
}

void cGate::InformObjectsOfNewSettings(eGateType previous)
{
    if (mSettings.mType != previous)
    {
        InformStored(STATUS);
        InformStored(GATE_TYPE);
    }
    for (UWORD method : {IN, THRESHOLD, UPPER_THRESHOLD, LOWER_THRESHOLD, DEPTH, ATTACK, RELEASE_TYPE, RELEASE,
                         TIMING_SELECTION, HOLD})
    {
        InformStored(method);
    }
}

void cGate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (!FillParameter(sourceMethod))
    {
        cAudioObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    mOutgoing.mConnectionId = connectionId;
    mOutgoing.mDestination = handle;
    mOutgoing.mSource = mHandle;
    mOutgoing.mMethod = method;
    SyscallSendMessage(mOutgoing);
}

void cGate::FillStatus()
{
    const sSettings& s = mSettings;
    cTVNetMessage& m = mOutgoing;
    m.SetLength(STATUS_LENGTH);
    m.SetDataBufferUBYTE(CURRENT_GATE_VERSION, 0);
    m.SetDataBufferUBYTE(UBYTE(s.mType), 1);
    m.SetDataBufferSWORD(s.mThreshold, 2);
    m.SetDataBufferSWORD(s.mUpperThreshold, 4);
    m.SetDataBufferSWORD(s.mLowerThreshold, 6);
    m.SetDataBufferSWORD(s.mDepth, 8);
    m.SetDataBufferUWORD(s.mHold, 10);
    m.SetDataBufferUBYTE(UBYTE(s.mReleaseType), 12);
    m.SetDataBufferUWORD(s.mRelease, 13);
    m.SetDataBufferUWORD(s.mAttack, 15);
    m.SetDataBufferUBYTE(UBYTE(s.mTimingSelection), 17);
    m.SetDataBufferUBYTE(BoolToUBYTE(s.mIn), 18);
}

void cGate::ReplyStatus(const cTVNetMessage& request)
{
    FillStatus();
    mOutgoing.mConnectionId = request.mConnectionId;
    mOutgoing.mDestination = request.mSource;
    mOutgoing.mSource = mHandle;
    mOutgoing.mMethod = M_REPLY_OK;
    SyscallSendMessage(mOutgoing);
}

void cGate::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_ALL_SET_CURRENT_STORE:
        if (!mSlave)
        {
            SetStatus(message, LOCAL, LOCAL);
        }
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message);
        return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE:
        if (!mSlave)
        {
            LoadDefaultsAndAnnounce(false);
        }
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        if (!mRecallSafe && !(mMaster && mPartner && mPartner->mRecallSafe) && !mSlave)
        {
            SetStatus(message, LOCAL, LOCAL);
        }
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        if (mChangeTracking.WantsStatus(message, mReplyMessage))
        {
            ReplyStatus(message);
        }
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        mChangeTracking.SetTracking(message);
        return;
    case STATUS:
        if (!mSlave)
        {
            SetStatus(message, message.mConnectionId, message.mSource);
            InformOtherObjects(message);
        }
        return;
    case GATE_TYPE:
        TRACE_ERROR("Gate Type can only be set by SetStatus");
        return;
    default:
        break;
    }
    if (message.mMethod >= RELEASE_TYPE && message.mMethod <= IN)
    {
        if (!mSlave)
        {
            HandleSetting(message);
        }
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

void cGate::HandleSetting(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool byteValue = method == RELEASE_TYPE || method == TIMING_SELECTION || method == IN;
    if (message.GetLength() < (byteValue ? 1 : 2))
    {
        TRACE_ERROR("Short message for 0x%X: %d bytes", unsigned(method), int(message.GetLength()));
        return;
    }
    sSettings& s = mSettings;
    const eGateType type = s.mType;
    const UWORD word = message.GetDataBufferUWORD(0);
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const SWORD gain = UWORDToGain(word);
    const bool gateOrDucker = type == GATE_TYPE_GATE || type == GATE_TYPE_DUCKER;
    bool differs = false;
    eBlock block = BLOCK_THRESHOLDS;
    switch (method)
    {
    case RELEASE_TYPE:
        if (type != GATE_TYPE_DUAL_EXPANDER)
        {
            return;
        }
        differs = ULONG(s.mReleaseType) != byte;
        s.mReleaseType = eReleaseType(byte);
        block = BLOCK_ATTACK_RELEASE;
        break;
    case THRESHOLD:
        if (!gateOrDucker)
        {
            return;
        }
        differs = s.mThreshold != gain;
        s.mThreshold = gain;
        break;
    case UPPER_THRESHOLD:
        if (IsExpander(type))
        {
            SetExpanderThreshold(message, gain, true);
        }
        return;
    case LOWER_THRESHOLD:
        if (type == GATE_TYPE_DUAL_EXPANDER)
        {
            SetExpanderThreshold(message, gain, false);
        }
        return;
    case ATTACK:
    case RELEASE:
        if (!gateOrDucker && type != GATE_TYPE_DUAL_EXPANDER)
        {
            return;
        }
        {
            UWORD& field = method == ATTACK ? s.mAttack : s.mRelease;
            differs = field != word;
            field = word;
        }
        block = BLOCK_ATTACK_RELEASE;
        break;
    case HOLD:
        if (!gateOrDucker)
        {
            return;
        }
        // Counted as a change even when equal, as scene updates rely on it.
        mChangeTracking.MarkChanged();
        differs = s.mHold != word;
        s.mHold = word;
        block = BLOCK_HOLD;
        break;
    case DEPTH:
        differs = s.mDepth != gain;
        s.mDepth = gain;
        block = BLOCK_DEPTH;
        break;
    case TIMING_SELECTION:
        if (type != GATE_TYPE_SOURCE_EXPANDER)
        {
            return;
        }
        if (byte >= NUMBER_OF_GATE_TIMING_SELECTIONS)
        {
            // Beyond the table: the stored selection stands, and the sender's control snaps back to it.
            TRACE_ERROR("Timing selection %d out of range", int(byte));
            InformStored(TIMING_SELECTION);
            return;
        }
        differs = ULONG(s.mTimingSelection) != byte;
        s.mTimingSelection = eGateTimingSelections(byte);
        block = BLOCK_ATTACK_RELEASE;
        break;
    default:
        differs = s.mIn != UBYTEToBool(byte);
        s.mIn = byte != 0;
        block = BLOCK_IN;
        break;
    }
    if (!differs)
    {
        return;
    }
    mChangeTracking.MarkChanged();
    StoreSettings();
    PushBlock(block);
    InformOtherObjects(message);
}

void cGate::SetExpanderThreshold(cTVNetMessage& message, SWORD value, bool upper)
{
    sSettings& s = mSettings;
    SWORD newUpper = s.mUpperThreshold;
    SWORD newLower = s.mLowerThreshold;
    bool clamped = false;
    if (s.mType == GATE_TYPE_SOURCE_EXPANDER)
    {
        newUpper = value;
        SWORD unused = newLower;
        clamped = cGateExpanderLimits::ValidateThresholdValues(GATE_TYPE_SOURCE_EXPANDER, newUpper, unused);
    }
    else if (upper)
    {
        newUpper = value;
        clamped = cGateExpanderLimits::ChangeUpperThresholdForDualExpanderAndForceToRange(newUpper, newLower);
    }
    else
    {
        newLower = value;
        clamped = cGateExpanderLimits::ChangeLowerThresholdForDualExpanderAndForceToRange(newUpper, newLower);
    }
    const bool upperChanged = newUpper != s.mUpperThreshold;
    const bool lowerChanged = newLower != s.mLowerThreshold;
    const bool ownChanged = upper ? upperChanged : lowerChanged;
    if (upperChanged || lowerChanged)
    {
        mChangeTracking.MarkChanged();
        s.mUpperThreshold = newUpper;
        s.mLowerThreshold = newLower;
        StoreSettings();
        if (upper && lowerChanged)
        {
            InformStored(LOWER_THRESHOLD);
        }
        if (!upper && upperChanged)
        {
            InformStored(UPPER_THRESHOLD);
        }
        PushBlock(BLOCK_THRESHOLDS);
    }
    if (clamped)
    {
        message.SetDataBufferUWORD(GainToUWORD(upper ? s.mUpperThreshold : s.mLowerThreshold), 0);
        message.mConnectionId = LOCAL;
        message.mSource = LOCAL;
        InformOtherObjects(message);
    }
    else if (ownChanged)
    {
        InformOtherObjects(message);
    }
}

void cGate::SetStatus(const cTVNetMessage& status, UWORD connectionId, UWORD source)
{
    const int version = status.GetDataBufferUBYTE(0);
    if (status.GetLength() < 1 || version < GATE_VERSION1 || version > GATE_VERSION3)
    {
        TRACE_ERROR("Mismatched version numbers: %d", version);
        return;
    }
    if (status.GetLength() < VERSION_LENGTHS[version])
    {
        TRACE_ERROR("Gate status of version %d too short: %d bytes", version, int(status.GetLength()));
        return;
    }
    sSettings r = mSettings;
    bool badTiming = false;
    if (version == GATE_VERSION1)
    {
        r.mType = GATE_TYPE_GATE;
        r.mThreshold = status.GetDataBufferSWORD(1);
        r.mDepth = status.GetDataBufferSWORD(3);
        r.mHold = status.GetDataBufferUWORD(5);
        r.mRelease = status.GetDataBufferUWORD(11);
        r.mAttack = status.GetDataBufferUWORD(17);
        r.mIn = UBYTEToBool(status.GetDataBufferUBYTE(23));
    }
    else
    {
        const UBYTE type = status.GetDataBufferUBYTE(1);
        if (type >= NUMBER_OF_GATE_TYPES)
        {
            // It would leave the gate refusing most settings until another status came.
            TRACE_ERROR("Unhandled gate type! %d", int(type));
            return;
        }
        r.mType = eGateType(type);
        r.mThreshold = status.GetDataBufferSWORD(2);
        if (version == GATE_VERSION2)
        {
            r.mDepth = status.GetDataBufferSWORD(4);
            r.mHold = status.GetDataBufferUWORD(6);
            r.mRelease = status.GetDataBufferUWORD(12);
            r.mAttack = status.GetDataBufferUWORD(18);
            r.mIn = UBYTEToBool(status.GetDataBufferUBYTE(24));
        }
        else
        {
            r.mUpperThreshold = status.GetDataBufferSWORD(4);
            r.mLowerThreshold = status.GetDataBufferSWORD(6);
            r.mDepth = status.GetDataBufferSWORD(8);
            r.mHold = status.GetDataBufferUWORD(10);
            r.mReleaseType = eReleaseType(status.GetDataBufferUBYTE(12));
            r.mRelease = status.GetDataBufferUWORD(13);
            r.mAttack = status.GetDataBufferUWORD(15);
            const UBYTE timing = status.GetDataBufferUBYTE(17);
            badTiming = timing >= NUMBER_OF_GATE_TIMING_SELECTIONS;
            if (badTiming)
            {
                TRACE_ERROR("Timing selection %d out of range", int(timing));
            }
            else
            {
                r.mTimingSelection = eGateTimingSelections(timing);
            }
            r.mIn = UBYTEToBool(status.GetDataBufferUBYTE(18));
        }
    }
    cGateExpanderLimits::ValidateThresholdValues(r.mType, r.mUpperThreshold, r.mLowerThreshold);
    mChangeTracking.MarkChanged();

    sSettings& s = mSettings;
    const bool typeChanged = r.mType != s.mType;
    const bool inChanged = r.mIn != s.mIn;
    const bool thresholdChanged = r.mThreshold != s.mThreshold;
    const bool upperChanged = r.mUpperThreshold != s.mUpperThreshold;
    const bool lowerChanged = r.mLowerThreshold != s.mLowerThreshold;
    const bool depthChanged = r.mDepth != s.mDepth;
    const bool attackChanged = r.mAttack != s.mAttack;
    const bool releaseTypeChanged = r.mReleaseType != s.mReleaseType;
    const bool releaseChanged = r.mRelease != s.mRelease;
    const bool timingChanged = r.mTimingSelection != s.mTimingSelection;
    const bool holdChanged = r.mHold != s.mHold;
    if (badTiming)
    {
        InformStored(TIMING_SELECTION);
    }
    if (!(typeChanged || inChanged || thresholdChanged || upperChanged || lowerChanged || depthChanged ||
          attackChanged || releaseTypeChanged || releaseChanged || timingChanged || holdChanged))
    {
        return;
    }
    s = r;
    StoreSettings();
    PushAllUnitSettings();

    mOutgoing = status;
    mOutgoing.mMethod = STATUS;
    mOutgoing.mConnectionId = connectionId;
    mOutgoing.mSource = source;
    InformOtherObjects(mOutgoing);
    const std::pair<bool, UWORD> changes[] = {{typeChanged, GATE_TYPE},
                                              {inChanged, IN},
                                              {thresholdChanged, THRESHOLD},
                                              {upperChanged, UPPER_THRESHOLD},
                                              {lowerChanged, LOWER_THRESHOLD},
                                              {depthChanged, DEPTH},
                                              {attackChanged, ATTACK},
                                              {releaseTypeChanged, RELEASE_TYPE},
                                              {releaseChanged, RELEASE},
                                              {timingChanged, TIMING_SELECTION},
                                              {holdChanged, HOLD}};
    for (const auto& change : changes)
    {
        if (change.first)
        {
            FillParameter(change.second);
            mOutgoing.mConnectionId = connectionId;
            mOutgoing.mSource = source;
            mOutgoing.mMethod = change.second;
            InformOtherObjects(mOutgoing);
        }
    }
}
