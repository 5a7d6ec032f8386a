#include "ReridOdo/Core/Compressor.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/CompressorDriver.h"
#include "ReridOdo/Core/ParameterValue.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

// One block per setting, in the order that is the stored layout.
struct cCompressor::sStore
{
    UWORD* mFirstSentinel;
    UBYTE* mEnable;
    SWORD* mThreshold;
    UWORD* mRelease;
    UWORD* mAttack;
    UWORD* mRatio;
    SWORD* mMakeupGain;
    UBYTE* mKnee;
    ULONG* mType;
    SWORD* mWetGain;
    SWORD* mDryGain;
    UBYTE* mParallel;
    UBYTE* mAttackState;
    UBYTE* mRecoveryState;
    UBYTE* mBurnState;
    UBYTE* mTransientState;
    SWORD* mDepth;
    UWORD* mHold;
    UBYTE* mAmp76RatioState;
    UWORD* mAmp76Attack;
    UWORD* mAmp76Release;
    UBYTE* mABState;
    SWORD* mInGain;
    SWORD* mOutGain;
    UBYTE* mMightyDetector;
    SWORD* mMightyInGain;
    UWORD* mMightyRelease;
    UWORD* mLevelAmpR37;
    UBYTE* mLevelAmpLimit;
    UWORD* mLevelAmpPeak;
    UWORD* mLevelAmpGain;
    UWORD* mBusThreshold;
    UWORD* mBusAttack;
    UWORD* mBusRelease;
    UWORD* mBusRatio;
    UWORD* mSecondSentinel;
};

namespace
{
constexpr UWORD LOCAL = 0xFFFF;

bool IsByteParameter(UWORD method)
{
    switch (method)
    {
    case cCompressor::KNEE:
    case cCompressor::ENABLE:
    case cCompressor::COMPRESSOR_TYPE:
    case cCompressor::ATTACK_STATE:
    case cCompressor::RECOVERY_STATE:
    case cCompressor::BURN_STATE:
    case cCompressor::TRANSIENT_STATE:
    case cCompressor::AMP76_RATIO_STATE:
    case cCompressor::AB_STATE:
    case cCompressor::MIGHTY_DETECTOR:
    case cCompressor::LEVEL_AMP_LIMIT:
    case cCompressor::PARALLEL:
    case cCompressor::SIDE_CHAIN_BYPASSED:
    case cCompressor::SIDE_CHAIN_BAND_PASS:
        return true;
    default:
        return false;
    }
}

bool AnyOf(eCompressType type, std::initializer_list<eCompressType> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The front end's order of a full refresh.
const UWORD FRONT_END_ORDER[] = {
    cCompressor::COMPRESSOR_TYPE,
    cCompressor::THRESHOLD,
    cCompressor::KNEE,
    cCompressor::RATIO,
    cCompressor::ATTACK,
    cCompressor::RELEASE,
    cCompressor::ATTACK_STATE,
    cCompressor::RECOVERY_STATE,
    cCompressor::BURN_STATE,
    cCompressor::TRANSIENT_STATE,
    cCompressor::DEPTH,
    cCompressor::HOLD,
    cCompressor::MAKEUP_GAIN_RANGE,
    cCompressor::MAKEUP_GAIN,
    cCompressor::AMP76_RATIO_STATE,
    cCompressor::AMP76_ATTACK,
    cCompressor::AMP76_RELEASE,
    cCompressor::AB_STATE,
    cCompressor::IN_GAIN,
    cCompressor::OUT_GAIN,
    cCompressor::MIGHTY_DETECTOR,
    cCompressor::MIGHTY_IN_GAIN,
    cCompressor::MIGHTY_RELEASE,
    cCompressor::LEVEL_AMP_R37,
    cCompressor::LEVEL_AMP_LIMIT,
    cCompressor::LEVEL_AMP_PEAK,
    cCompressor::LEVEL_AMP_GAIN,
    cCompressor::BUS_THRESHOLD,
    cCompressor::BUS_ATTACK,
    cCompressor::BUS_RELEASE,
    cCompressor::BUS_RATIO,
    cCompressor::ENABLE,
    cCompressor::WET_GAIN,
    cCompressor::DRY_GAIN,
    cCompressor::PARALLEL,
};

// Where an older status keeps its side-chain block.
struct sStatusLayout
{
    int mBands;
    int mBypassed;
    int mLength;
};

const sStatusLayout STATUS_LAYOUTS[cCompressor::CURRENT_COMPRESSOR_VERSION] = {
    {23, 81, 82}, {37, 95, 96}, {42, 100, 101}, {42, 100, 101}, {49, 107, 111}, {57, 115, 119},
};
} // namespace

cCompressor::cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage, bool reset)
    : cAudioObject(name, NUMBER_OF_PARAMETERS, true), mDriver(driver)
{
    mSideChain.reset(new cSideChainPEQUnit(NUMBER_OF_BANDS, driver, storage, 1.0, 1.0 / 96000.0, 96000.0,
                                           cCompressorDriver::ONE, reset));
    AllocateStore(storage);
    const ULONG storedType = *mStore->mType;
    mSideChainLocked = storedType == COMPRESSOR_LEVEL_AMP;
    const bool sentinels = storage.AreSentinelsCorrect(mStore->mFirstSentinel, SENTINEL_BEGINNING,
                                                       mStore->mSecondSentinel, SENTINEL_END, name);
    if (sentinels && !reset && storedType >= NUMBER_OF_COMPRESSOR_TYPES)
    {
        TRACE_ERROR("Unhandled Comp Type! %d", int(storedType));
    }
    if (!sentinels || reset || storedType >= NUMBER_OF_COMPRESSOR_TYPES)
    {
        mSettings.mType = COMPRESSOR_MANUAL_PEAK;
        mSideChainLocked = false;
        LoadDefaultsByCurrentType();
        *mStore->mFirstSentinel = SENTINEL_BEGINNING;
        *mStore->mSecondSentinel = SENTINEL_END;
    }
    else
    {
        sSettings& s = mSettings;
        const sStore& m = *mStore;
        s = {*m.mEnable != 0,   *m.mThreshold,       *m.mRelease,        *m.mAttack,
             *m.mRatio,         *m.mMakeupGain,      *m.mKnee != 0,      eCompressType(storedType),
             *m.mWetGain,       *m.mDryGain,         *m.mParallel != 0,  *m.mAttackState,
             *m.mRecoveryState, *m.mBurnState,       *m.mTransientState, *m.mDepth,
             *m.mHold,          *m.mAmp76RatioState, *m.mAmp76Attack,    *m.mAmp76Release,
             *m.mABState,       *m.mInGain,          *m.mOutGain,        *m.mMightyDetector != 0,
             *m.mMightyInGain,  *m.mMightyRelease,   *m.mLevelAmpR37,    *m.mLevelAmpLimit != 0,
             *m.mLevelAmpPeak,  *m.mLevelAmpGain,    *m.mBusThreshold,   *m.mBusAttack,
             *m.mBusRelease,    *m.mBusRatio};
        UpdateCompressorDriver();
    }
    mChangeTracking.Reset();
}

cCompressor::~cCompressor()
{
    Unregister();
}

void cCompressor::AllocateStore(cNonVolatileStorageManager& storage)
{
    mStore.reset(new sStore);
    sStore& m = *mStore;
    AllocateStorageBlock(storage, m.mFirstSentinel);
    AllocateStorageBlock(storage, m.mEnable);
    AllocateStorageBlock(storage, m.mThreshold);
    AllocateStorageBlock(storage, m.mRelease);
    AllocateStorageBlock(storage, m.mAttack);
    AllocateStorageBlock(storage, m.mRatio);
    AllocateStorageBlock(storage, m.mMakeupGain);
    AllocateStorageBlock(storage, m.mKnee);
    AllocateStorageBlock(storage, m.mType);
    AllocateStorageBlock(storage, m.mWetGain);
    AllocateStorageBlock(storage, m.mDryGain);
    AllocateStorageBlock(storage, m.mParallel);
    AllocateStorageBlock(storage, m.mAttackState);
    AllocateStorageBlock(storage, m.mRecoveryState);
    AllocateStorageBlock(storage, m.mBurnState);
    AllocateStorageBlock(storage, m.mTransientState);
    AllocateStorageBlock(storage, m.mDepth);
    AllocateStorageBlock(storage, m.mHold);
    AllocateStorageBlock(storage, m.mAmp76RatioState);
    AllocateStorageBlock(storage, m.mAmp76Attack);
    AllocateStorageBlock(storage, m.mAmp76Release);
    AllocateStorageBlock(storage, m.mABState);
    AllocateStorageBlock(storage, m.mInGain);
    AllocateStorageBlock(storage, m.mOutGain);
    AllocateStorageBlock(storage, m.mMightyDetector);
    AllocateStorageBlock(storage, m.mMightyInGain);
    AllocateStorageBlock(storage, m.mMightyRelease);
    AllocateStorageBlock(storage, m.mLevelAmpR37);
    AllocateStorageBlock(storage, m.mLevelAmpLimit);
    AllocateStorageBlock(storage, m.mLevelAmpPeak);
    AllocateStorageBlock(storage, m.mLevelAmpGain);
    AllocateStorageBlock(storage, m.mBusThreshold);
    AllocateStorageBlock(storage, m.mBusAttack);
    AllocateStorageBlock(storage, m.mBusRelease);
    AllocateStorageBlock(storage, m.mBusRatio);
    AllocateStorageBlock(storage, m.mSecondSentinel);
}

void cCompressor::StoreSettings()
{
    const sSettings& s = mSettings;
    sStore& m = *mStore;
    *m.mEnable = s.mEnable ? 1 : 0;
    *m.mThreshold = s.mThreshold;
    *m.mRelease = s.mRelease;
    *m.mAttack = s.mAttack;
    *m.mRatio = s.mRatio;
    *m.mMakeupGain = s.mMakeupGain;
    *m.mKnee = s.mKnee ? 1 : 0;
    *m.mType = ULONG(s.mType);
    *m.mWetGain = s.mWetGain;
    *m.mDryGain = s.mDryGain;
    *m.mParallel = s.mParallel ? 1 : 0;
    *m.mAttackState = s.mAttackState;
    *m.mRecoveryState = s.mRecoveryState;
    *m.mBurnState = s.mBurnState;
    *m.mTransientState = s.mTransientState;
    *m.mDepth = s.mDepth;
    *m.mHold = s.mHold;
    *m.mAmp76RatioState = s.mAmp76RatioState;
    *m.mAmp76Attack = s.mAmp76Attack;
    *m.mAmp76Release = s.mAmp76Release;
    *m.mABState = s.mABState;
    *m.mInGain = s.mInGain;
    *m.mOutGain = s.mOutGain;
    *m.mMightyDetector = s.mMightyDetector ? 1 : 0;
    *m.mMightyInGain = s.mMightyInGain;
    *m.mMightyRelease = s.mMightyRelease;
    *m.mLevelAmpR37 = s.mLevelAmpR37;
    *m.mLevelAmpLimit = s.mLevelAmpLimit ? 1 : 0;
    *m.mLevelAmpPeak = s.mLevelAmpPeak;
    *m.mLevelAmpGain = s.mLevelAmpGain;
    *m.mBusThreshold = s.mBusThreshold;
    *m.mBusAttack = s.mBusAttack;
    *m.mBusRelease = s.mBusRelease;
    *m.mBusRatio = s.mBusRatio;
}

bool cCompressor::IsCompressorTypeEnabled(eCompressType type)
{
    if (type >= COMPRESSOR_MANUAL_PEAK && type < NUMBER_OF_COMPRESSOR_TYPES)
    {
        return true;
    }
    TRACE_ERROR("Unhandled Comp Type! %d", int(type));
    return false;
}

SWORD cCompressor::GetMinMakeupGain(eCompressType type)
{
    switch (type)
    {
    case COMPRESSOR_OPTO:
    case COMPRESSOR_16T:
    case COMPRESSOR_16VU:
    case COMPRESSOR_MIGHTY:
    case COMPRESSOR_LEVEL_AMP:
        return -4608;
    case COMPRESSOR_BUS:
        return -1280;
    default:
        return 0;
    }
}

SWORD cCompressor::GetMaxMakeupGain(eCompressType type)
{
    switch (type)
    {
    case COMPRESSOR_DUCKER:
        return 0;
    case COMPRESSOR_BUS:
        return 3840;
    default:
        return 4608;
    }
}

SWORD cCompressor::BoundsCheckMakeupGain(SWORD gain, eCompressType type)
{
    return std::max(GetMinMakeupGain(type), std::min(GetMaxMakeupGain(type), gain));
}

cCompressor::sSettings cCompressor::DefaultSettings(eCompressType type)
{
    sSettings s{};
    s.mType = type;
    s.mWetGain = 0;
    s.mDryGain = GAIN_OFF;
    s.mHold = 31374;
    s.mAmp76Attack = 47661;
    s.mAmp76Release = 33951;
    s.mMightyRelease = 27996;
    s.mRatio = 20;
    s.mAttack = 17471;
    s.mRelease = 31374;
    switch (type)
    {
    case COMPRESSOR_MANUAL_RMS:
        s.mAttack = 21823;
        break;
    case COMPRESSOR_OPTO:
        s.mAttack = 21823;
        s.mRelease = 33954;
        s.mRatio = 25;
        s.mAttackState = 2;
        s.mTransientState = 1;
        break;
    case COMPRESSOR_16T:
        s.mAttack = 18923;
        s.mRelease = 30468;
        break;
    case COMPRESSOR_16VU:
        s.mAttack = 16080;
        s.mRelease = 29212;
        break;
    case COMPRESSOR_DUCKER:
        s.mThreshold = -1792;
        s.mAttack = 26674;
        s.mRelease = 29399;
        s.mRatio = 0;
        s.mDepth = 5120;
        s.mHold = 31367;
        break;
    case COMPRESSOR_AMP76:
        s.mThreshold = -1536;
        s.mAmp76RatioState = 1;
        s.mAmp76Attack = 46477;
        s.mAmp76Release = 37539;
        s.mABState = 1;
        s.mInGain = -1536;
        s.mOutGain = 1536;
        break;
    case COMPRESSOR_MIGHTY:
        s.mAttack = 12634;
        s.mRelease = 33954;
        s.mMightyRelease = 28714;
        break;
    case COMPRESSOR_LEVEL_AMP:
        s.mThreshold = -3584;
        s.mAttack = 21823;
        s.mRelease = 33954;
        s.mRatio = 30;
        s.mLevelAmpR37 = 22;
        s.mLevelAmpPeak = 10;
        s.mLevelAmpGain = 30;
        break;
    case COMPRESSOR_BUS:
        s.mThreshold = -1536;
        s.mBusThreshold = 86;
        s.mBusAttack = 5;
        s.mBusRatio = 2;
        break;
    default:
        break;
    }
    return s;
}

void cCompressor::SetDefaultsOfType(eCompressType type)
{
    mSettings = DefaultSettings(type);
    StoreSettings();
}

void cCompressor::Reset()
{
    mSettings.mType = COMPRESSOR_MANUAL_PEAK;
    mSideChainLocked = false;
    LoadDefaultsByCurrentType();
}

void cCompressor::LoadDefaultsByCurrentType()
{
    mChangeTracking.MarkChanged();
    if (mSettings.mType < COMPRESSOR_MANUAL_PEAK || mSettings.mType >= NUMBER_OF_COMPRESSOR_TYPES)
    {
        TRACE_ERROR("Unhandled Comp Type: %d", int(mSettings.mType));
        mSettings.mType = COMPRESSOR_MANUAL_PEAK;
        mSideChainLocked = false;
    }
    SetDefaultsOfType(mSettings.mType);
    if (!mSideChainLocked)
    {
        mSideChain->LoadDefaults();
    }
    UpdateCompressorDriver();
    UpdateFrontEnd();
}

void cCompressor::ActionTick()
{
    mSideChain->TypeChangeTransition();
}

void cCompressor::EntrypointMessage(cTVNetMessage& message)
{
    if (HandleStoreMethod(message, mReplyMessage))
    {
        return;
    }
    if (message.mMethod >= THRESHOLD && message.mMethod <= PARALLEL)
    {
        const int needed = message.mMethod == MAKEUP_GAIN_RANGE ? 0 : IsByteParameter(message.mMethod) ? 1 : 2;
        if (message.GetLength() < needed)
        {
            TRACE_ERROR("Short message for 0x%X: %d bytes", unsigned(message.mMethod), int(message.GetLength()));
            return;
        }
        if (HandleSetting(message))
        {
            InformOtherObjects(message);
        }
        return;
    }
    if (message.mMethod >= SIDE_CHAIN_BYPASSED && message.mMethod < BAND_BYPASS + NUMBER_OF_BANDS)
    {
        HandleSideChain(message);
        return;
    }
    cAudioObject::EntrypointMessage(message);
}

void cCompressor::InformClamped(cTVNetMessage& message, UWORD value)
{
    message.SetDataBufferUWORD(value, 0);
    message.mConnectionId = LOCAL;
    message.mSource = LOCAL;
    InformOtherObjects(message);
}

namespace
{
// The value clamped to its table's last index; whether it had to move.
bool ClampIndex(UWORD& value, UWORD highest)
{
    if (value <= highest)
    {
        return false;
    }
    value = highest;
    return true;
}
} // namespace

// Returns whether the received message is to be forwarded as it came.
bool cCompressor::HandleSetting(cTVNetMessage& message)
{
    sSettings& s = mSettings;
    const eCompressType type = s.mType;
    const UWORD word = message.GetDataBufferUWORD(0);
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    const SWORD gain = UWORDToGain(word);
    UWORD index = word;
    bool clamped = false;
    bool accepted = true;
    switch (message.mMethod)
    {
    case THRESHOLD:
        if ((accepted = type <= COMPRESSOR_DUCKER))
        {
            s.mThreshold = gain;
            SendThreshold();
        }
        break;
    case KNEE:
        if ((accepted = AnyOf(type, {COMPRESSOR_MANUAL_PEAK, COMPRESSOR_MANUAL_RMS, COMPRESSOR_16T})))
        {
            s.mKnee = UBYTEToBool(byte);
            SendKnee();
        }
        else
        {
            s.mKnee = false;
            StoreSettings();
        }
        break;
    case RATIO:
        if ((accepted = type <= COMPRESSOR_16VU))
        {
            clamped = ClampIndex(index, MAXIMUM_RATIO_INDEX);
            s.mRatio = index;
            SendRatio();
        }
        break;
    case ATTACK:
    case RELEASE:
        if ((accepted = AnyOf(type, {COMPRESSOR_MANUAL_PEAK, COMPRESSOR_MANUAL_RMS, COMPRESSOR_DUCKER})))
        {
            (message.mMethod == ATTACK ? s.mAttack : s.mRelease) = word;
            message.mMethod == ATTACK ? SendAttack() : SendRelease();
        }
        break;
    case MAKEUP_GAIN_RANGE:
        accepted = false;
        break;
    case MAKEUP_GAIN:
        if ((accepted = type <= COMPRESSOR_16VU || type == COMPRESSOR_MIGHTY || type == COMPRESSOR_BUS))
        {
            s.mMakeupGain = BoundsCheckMakeupGain(gain, type);
            SendMakeupGain();
        }
        break;
    case ENABLE:
        s.mEnable = UBYTEToBool(byte);
        SetWetDry();
        break;
    case COMPRESSOR_TYPE:
        SetCompressType(message);
        return true;
    case ATTACK_STATE:
    case RECOVERY_STATE:
    case BURN_STATE:
    case TRANSIENT_STATE:
        if ((accepted = type == COMPRESSOR_OPTO))
        {
            UBYTE* states[] = {&s.mAttackState, &s.mRecoveryState, &s.mBurnState, &s.mTransientState};
            *states[message.mMethod - ATTACK_STATE] = byte;
            message.mMethod == ATTACK_STATE ? Send_Opto_AttackState_ToDriver() : Send_Opto_ReleaseTransient_ToDriver();
        }
        break;
    case DEPTH:
        if ((accepted = type == COMPRESSOR_DUCKER))
        {
            s.mDepth = gain;
            mDriver->ChangeDuckDepth(s.mDepth);
        }
        break;
    case HOLD:
        if ((accepted = type == COMPRESSOR_DUCKER))
        {
            s.mHold = word;
            mDriver->ChangeDuckHold(UWORDToTime(s.mHold));
        }
        break;
    case AMP76_RATIO_STATE:
        if ((accepted = type == COMPRESSOR_AMP76))
        {
            s.mAmp76RatioState = byte;
            Update_Amp76_Ratio();
        }
        break;
    case AMP76_ATTACK:
    case AMP76_RELEASE:
        if ((accepted = type == COMPRESSOR_AMP76))
        {
            (message.mMethod == AMP76_ATTACK ? s.mAmp76Attack : s.mAmp76Release) = word;
            message.mMethod == AMP76_ATTACK ? Send_Amp76_Attack_ToDriver() : Send_Amp76_Release_ToDriver();
        }
        break;
    case AB_STATE:
        if ((accepted = type == COMPRESSOR_AMP76 || type == COMPRESSOR_LEVEL_AMP))
        {
            s.mABState = byte;
            type == COMPRESSOR_AMP76 ? Update_Amp76_Ratio()
                                     : Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
        }
        break;
    case IN_GAIN:
    case OUT_GAIN:
        if ((accepted = type == COMPRESSOR_AMP76))
        {
            (message.mMethod == IN_GAIN ? s.mInGain : s.mOutGain) = gain;
            message.mMethod == IN_GAIN ? SendInGain() : SendMakeupGain();
        }
        break;
    case MIGHTY_DETECTOR:
    case MIGHTY_IN_GAIN:
    case MIGHTY_RELEASE:
        if ((accepted = type == COMPRESSOR_MIGHTY))
        {
            if (message.mMethod == MIGHTY_DETECTOR)
            {
                s.mMightyDetector = byte != 0;
                Send_Mighty_RMSPeak_ToDriver();
                Send_Mighty_Threshold_ToDriver();
            }
            else if (message.mMethod == MIGHTY_IN_GAIN)
            {
                s.mMightyInGain = gain;
                Send_Mighty_Threshold_ToDriver();
                SendInGain();
            }
            else
            {
                s.mMightyRelease = word;
                Send_Mighty_Release_ToDriver();
                Send_Mighty_RMSPeak_ToDriver();
            }
        }
        break;
    case LEVEL_AMP_R37:
    case LEVEL_AMP_LIMIT:
    case LEVEL_AMP_PEAK:
    case LEVEL_AMP_GAIN:
        if ((accepted = type == COMPRESSOR_LEVEL_AMP))
        {
            if (message.mMethod == LEVEL_AMP_R37)
            {
                clamped = ClampIndex(index, MAXIMUM_R37_INDEX);
                s.mLevelAmpR37 = index;
                Send_LevelAmp_R37_ToSideChain();
            }
            else if (message.mMethod == LEVEL_AMP_LIMIT)
            {
                s.mLevelAmpLimit = UBYTEToBool(byte);
                Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
            }
            else if (message.mMethod == LEVEL_AMP_PEAK)
            {
                clamped = ClampIndex(index, MAXIMUM_LEVEL_AMP_INDEX);
                s.mLevelAmpPeak = index;
                Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
            }
            else
            {
                clamped = ClampIndex(index, MAXIMUM_LEVEL_AMP_INDEX);
                s.mLevelAmpGain = index;
                Send_LevelAmp_MakeupGain_ToDriver();
            }
        }
        break;
    case BUS_THRESHOLD:
    case BUS_ATTACK:
    case BUS_RELEASE:
    case BUS_RATIO:
        if ((accepted = type == COMPRESSOR_BUS))
        {
            if (message.mMethod == BUS_THRESHOLD)
            {
                s.mBusThreshold = word;
            }
            else if (message.mMethod == BUS_ATTACK)
            {
                clamped = ClampIndex(index, MAXIMUM_BUS_ATTACK);
                s.mBusAttack = index;
            }
            else if (message.mMethod == BUS_RELEASE)
            {
                s.mBusRelease = word;
            }
            else
            {
                clamped = ClampIndex(index, MAXIMUM_BUS_RATIO);
                s.mBusRatio = index;
            }
            Update_Bus_MasterFunction();
        }
        break;
    case WET_GAIN:
        s.mWetGain = gain;
        SetWetDry();
        break;
    case DRY_GAIN:
        s.mDryGain = gain;
        SetWetDry();
        break;
    case PARALLEL:
        s.mParallel = UBYTEToBool(byte);
        SetWetDry();
        break;
    default:
        return true;
    }
    if (accepted)
    {
        mChangeTracking.MarkChanged();
        StoreSettings();
    }
    if (clamped)
    {
        TRACE_ERROR("Value %u of 0x%X out of range, clamped to %u", unsigned(word), unsigned(message.mMethod),
                    unsigned(index));
        InformClamped(message, index);
        return false;
    }
    return true;
}

void cCompressor::SetCompressType(const cTVNetMessage& message)
{
    const UBYTE type = message.GetDataBufferUBYTE(0);
    if (type == mSettings.mType)
    {
        return;
    }
    if (!IsCompressorTypeEnabled(eCompressType(type)))
    {
        TRACE_ERROR("Cant SetCompressType: %d", int(type));
        return;
    }
    mChangeTracking.MarkChanged();
    mSettings.mType = eCompressType(type);
    mSideChainLocked = type == COMPRESSOR_LEVEL_AMP;
    StoreSettings();
    UpdateCompressorDriver();
}

void cCompressor::HandleSideChain(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    const bool amp76 = mSettings.mType == COMPRESSOR_AMP76;
    if (method == SIDE_CHAIN_PARAMETRIC)
    {
        if (message.GetLength() < SIDE_CHAIN_PACKAGE_LENGTH)
        {
            TRACE_ERROR("Short side chain package: %d bytes", int(message.GetLength()));
            return;
        }
        if (!mSideChainLocked)
        {
            mSideChain->PartialSetParametricData(amp76 || UBYTEToBool(message.GetDataBufferUBYTE(0)),
                                                 UBYTEToBool(message.GetDataBufferUBYTE(1)),
                                                 message.GetDataBufferUWORD(2));
            for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
            {
                const int at = 4 + BAND_RECORD_LENGTH * band;
                mSideChain->SetBandFullData(
                    band, UWORDToGain(message.GetDataBufferUWORD(at)), message.GetDataBufferUWORD(at + 2),
                    message.GetDataBufferUWORD(at + 4), eParametricEQType(message.GetDataBufferUBYTE(at + 6)),
                    message.GetDataBufferUBYTE(at + 7), UBYTEToBool(message.GetDataBufferUBYTE(at + 8)),
                    message.GetDataBufferULONG(at + 9), message.GetDataBufferULONG(at + 13),
                    message.GetDataBufferULONG(at + 17), message.GetDataBufferULONG(at + 21),
                    message.GetDataBufferULONG(at + 25), false);
            }
            mSideChain->SendAllCoefsToDriver();
        }
        InformOtherObjects(message);
        return;
    }
    if (method >= BAND_FULL_DATA && method < BAND_FULL_DATA + NUMBER_OF_BANDS)
    {
        if (message.GetLength() < BAND_RECORD_LENGTH)
        {
            TRACE_ERROR("Short band record: %d bytes", int(message.GetLength()));
            return;
        }
        InformOtherObjects(message);
        const UBYTE band = UBYTE(method - BAND_FULL_DATA);
        if (mSideChainLocked)
        {
            return;
        }
        if (band >= mSideChain->GetNumberOfBands())
        {
            TRACE_ERROR("Band out of range: %d", int(band));
            return;
        }
        mSideChain->SetBandFullData(band, UWORDToGain(message.GetDataBufferUWORD(0)), message.GetDataBufferUWORD(2),
                                    message.GetDataBufferUWORD(4), eParametricEQType(message.GetDataBufferUBYTE(6)),
                                    message.GetDataBufferUBYTE(7), UBYTEToBool(message.GetDataBufferUBYTE(8)),
                                    message.GetDataBufferULONG(9), message.GetDataBufferULONG(13),
                                    message.GetDataBufferULONG(17), message.GetDataBufferULONG(21),
                                    message.GetDataBufferULONG(25), true);
        return;
    }
    if (mSideChainLocked)
    {
        return;
    }
    const bool wordValue = method == SIDE_CHAIN_BAND_PASS_FREQUENCY || (method >= BAND_GAIN && method < BAND_TYPE);
    if (message.GetLength() < (wordValue ? 2 : 1))
    {
        TRACE_ERROR("Short message for 0x%X: %d bytes", unsigned(method), int(message.GetLength()));
        return;
    }
    const UWORD word = message.GetDataBufferUWORD(0);
    const UBYTE byte = message.GetDataBufferUBYTE(0);
    bool changed = false;
    switch (method)
    {
    case SIDE_CHAIN_BYPASSED:
        changed = mSideChain->SetBypassed(amp76 || UBYTEToBool(byte));
        break;
    case SIDE_CHAIN_BAND_PASS:
        changed = mSideChain->SetBandPass(UBYTEToBool(byte));
        break;
    case SIDE_CHAIN_BAND_PASS_FREQUENCY:
        changed = mSideChain->SetBandPassFreq(word);
        break;
    default:
    {
        const UWORD group = UWORD(BAND_GAIN + (method - BAND_GAIN) / NUMBER_OF_BANDS * NUMBER_OF_BANDS);
        const UBYTE band = UBYTE(method - group);
        switch (group)
        {
        case BAND_GAIN:
            changed = mSideChain->SetBandGain(band, UWORDToGain(word));
            break;
        case BAND_FREQUENCY:
            changed = mSideChain->SetBandFrequency(band, word);
            break;
        case BAND_WIDTH:
            changed = mSideChain->SetBandWidthIndex(band, word);
            break;
        case BAND_TYPE:
            changed = mSideChain->SetBandType(band, eParametricEQType(byte));
            break;
        case BAND_Q_TYPE:
            changed = mSideChain->SetBandQType(band, byte);
            break;
        default:
            changed = mSideChain->SetBandBypass(band, UBYTEToBool(byte));
            break;
        }
        if (changed)
        {
            SideChainBandFullDataInformObjects(band);
        }
        return;
    }
    }
    if (changed)
    {
        InformObjectsOfNewSideChainSettings();
    }
}

bool cCompressor::FillParameter(UWORD method)
{
    const sSettings& s = mSettings;
    auto word = [this](UWORD value) { cParameterValue::SetWord(mOutgoing, value); };
    auto byte = [this](UBYTE value) { cParameterValue::SetByte(mOutgoing, value); };
    switch (method)
    {
    case THRESHOLD:
        word(GainToUWORD(s.mThreshold));
        break;
    case KNEE:
        byte(BoolToUBYTE(s.mKnee));
        break;
    case RATIO:
        word(s.mRatio);
        break;
    case ATTACK:
        word(s.mAttack);
        break;
    case RELEASE:
        word(s.mRelease);
        break;
    case MAKEUP_GAIN_RANGE:
        mOutgoing.SetLength(MAKEUP_RANGE_LENGTH);
        mOutgoing.SetDataBufferUWORD(GainToUWORD(GetMinMakeupGain(s.mType)), 0);
        mOutgoing.SetDataBufferUWORD(GainToUWORD(GetMaxMakeupGain(s.mType)), 2);
        mOutgoing.SetDataBufferUBYTE(0, 4);
        break;
    case MAKEUP_GAIN:
        word(GainToUWORD(s.mMakeupGain));
        break;
    case ENABLE:
        byte(BoolToUBYTE(s.mEnable));
        break;
    case COMPRESSOR_TYPE:
        byte(UBYTE(s.mType));
        break;
    case ATTACK_STATE:
        byte(s.mAttackState);
        break;
    case RECOVERY_STATE:
        byte(s.mRecoveryState);
        break;
    case BURN_STATE:
        byte(s.mBurnState);
        break;
    case TRANSIENT_STATE:
        byte(s.mTransientState);
        break;
    case DEPTH:
        word(GainToUWORD(s.mDepth));
        break;
    case HOLD:
        word(s.mHold);
        break;
    case AMP76_RATIO_STATE:
        byte(s.mAmp76RatioState);
        break;
    case AMP76_ATTACK:
        word(s.mAmp76Attack);
        break;
    case AMP76_RELEASE:
        word(s.mAmp76Release);
        break;
    case AB_STATE:
        byte(s.mABState);
        break;
    case IN_GAIN:
        word(GainToUWORD(s.mInGain));
        break;
    case OUT_GAIN:
        word(GainToUWORD(s.mOutGain));
        break;
    case MIGHTY_DETECTOR:
        byte(BoolToUBYTE(s.mMightyDetector));
        break;
    case MIGHTY_IN_GAIN:
        word(GainToUWORD(s.mMightyInGain));
        break;
    case MIGHTY_RELEASE:
        word(s.mMightyRelease);
        break;
    case LEVEL_AMP_R37:
        word(s.mLevelAmpR37);
        break;
    case LEVEL_AMP_LIMIT:
        byte(BoolToUBYTE(s.mLevelAmpLimit));
        break;
    case LEVEL_AMP_PEAK:
        word(s.mLevelAmpPeak);
        break;
    case LEVEL_AMP_GAIN:
        word(s.mLevelAmpGain);
        break;
    case BUS_THRESHOLD:
        word(s.mBusThreshold);
        break;
    case BUS_ATTACK:
        word(s.mBusAttack);
        break;
    case BUS_RELEASE:
        word(s.mBusRelease);
        break;
    case BUS_RATIO:
        word(s.mBusRatio);
        break;
    case WET_GAIN:
        word(GainToUWORD(s.mWetGain));
        break;
    case DRY_GAIN:
        word(GainToUWORD(s.mDryGain));
        break;
    case PARALLEL:
        byte(BoolToUBYTE(s.mParallel));
        break;
    case SIDE_CHAIN_PARAMETRIC:
        PackageSideChainSettings();
        break;
    default:
        return false;
    }
    return true;
}

void cCompressor::InformParameter(UWORD method)
{
    mOutgoing.mConnectionId = LOCAL;
    mOutgoing.mSource = LOCAL;
    mOutgoing.mMethod = method;
    if (FillParameter(method))
    {
        InformOtherObjects(mOutgoing);
    }
}

void cCompressor::UpdateFrontEnd()
{
    for (UWORD method : FRONT_END_ORDER)
    {
        InformParameter(method);
    }
    if (!mSideChainLocked)
    {
        InformParameter(SIDE_CHAIN_PARAMETRIC);
    }
}

void cCompressor::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if ((sourceMethod >= THRESHOLD && sourceMethod <= PARALLEL) || sourceMethod == SIDE_CHAIN_PARAMETRIC)
    {
        FillParameter(sourceMethod);
        mOutgoing.mConnectionId = connectionId;
        mOutgoing.mDestination = handle;
        mOutgoing.mSource = mHandle;
        mOutgoing.mMethod = method;
        SyscallSendMessage(mOutgoing);
        return;
    }
    cAudioObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
}

void cCompressor::PopulateSideChainCoeffData(UBYTE band, int offset)
{
    const ULONG* coefficients = mSideChain->GetBandCoefficients(band);
    for (int i = 0; i < cFPGAAudioProc::BIQUAD_WORDS; ++i)
    {
        mOutgoing.SetDataBufferULONG(coefficients[i], offset + 4 * i);
    }
}

void cCompressor::PopulateBandRecord(UBYTE band, int offset)
{
    const cSideChainPEQUnit& s = *mSideChain;
    mOutgoing.SetDataBufferUWORD(GainToUWORD(s.GetBandGain(band)), offset);
    mOutgoing.SetDataBufferUWORD(s.GetBandFrequency(band), offset + 2);
    mOutgoing.SetDataBufferUWORD(s.GetBandWidthIndex(band), offset + 4);
    mOutgoing.SetDataBufferUBYTE(UBYTE(s.GetBandType(band)), offset + 6);
    mOutgoing.SetDataBufferUBYTE(s.GetBandQType(band), offset + 7);
    mOutgoing.SetDataBufferUBYTE(BoolToUBYTE(s.GetBandBypass(band)), offset + 8);
    PopulateSideChainCoeffData(band, offset + 9);
}

void cCompressor::PackageSideChainSettings()
{
    mOutgoing.SetLength(SIDE_CHAIN_PACKAGE_LENGTH);
    mOutgoing.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBypassed()), 0);
    mOutgoing.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBandPass()), 1);
    mOutgoing.SetDataBufferUWORD(mSideChain->GetBandPassFrequency(), 2);
    for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        PopulateBandRecord(band, 4 + BAND_RECORD_LENGTH * band);
    }
}

void cCompressor::InformObjectsOfNewSideChainSettings()
{
    InformParameter(SIDE_CHAIN_PARAMETRIC);
}

void cCompressor::SideChainBandFullDataInformObjects(UBYTE band)
{
    mOutgoing.mConnectionId = LOCAL;
    mOutgoing.mSource = LOCAL;
    mOutgoing.mMethod = UWORD(BAND_FULL_DATA + band);
    mOutgoing.SetLength(BAND_RECORD_LENGTH);
    PopulateBandRecord(band, 0);
    InformOtherObjects(mOutgoing);
}

void cCompressor::GetStatus(const cTVNetMessage& request)
{
    const sSettings& s = mSettings;
    cTVNetMessage& m = mOutgoing;
    m.SetLength(STATUS_LENGTH);
    m.SetDataBufferUBYTE(CURRENT_COMPRESSOR_VERSION, 0);
    m.SetDataBufferUBYTE(UBYTE(s.mType), 1);
    m.SetDataBufferUBYTE(BoolToUBYTE(s.mEnable), 2);
    m.SetDataBufferSWORD(s.mWetGain, 3);
    m.SetDataBufferSWORD(s.mDryGain, 5);
    m.SetDataBufferUBYTE(BoolToUBYTE(s.mParallel), 7);
    m.SetDataBufferSWORD(s.mThreshold, 8);
    m.SetDataBufferUWORD(s.mAttack, 10);
    m.SetDataBufferUWORD(s.mRelease, 12);
    m.SetDataBufferUWORD(s.mRatio, 14);
    m.SetDataBufferSWORD(s.mMakeupGain, 16);
    m.SetDataBufferUBYTE(BoolToUBYTE(s.mKnee), 18);
    m.SetDataBufferUBYTE(s.mAttackState, 19);
    m.SetDataBufferUBYTE(s.mRecoveryState, 20);
    m.SetDataBufferUBYTE(s.mBurnState, 21);
    m.SetDataBufferUBYTE(s.mTransientState, 22);
    m.SetDataBufferSWORD(s.mDepth, 23);
    m.SetDataBufferUWORD(s.mHold, 25);
    m.SetDataBufferUBYTE(s.mAmp76RatioState, 27);
    m.SetDataBufferUWORD(s.mAmp76Attack, 28);
    m.SetDataBufferUWORD(s.mAmp76Release, 30);
    m.SetDataBufferUBYTE(s.mABState, 32);
    m.SetDataBufferSWORD(s.mInGain, 33);
    m.SetDataBufferSWORD(s.mOutGain, 35);
    m.SetDataBufferUBYTE(BoolToUBYTE(s.mMightyDetector), 37);
    m.SetDataBufferSWORD(s.mMightyInGain, 38);
    m.SetDataBufferUWORD(s.mMightyRelease, 40);
    m.SetDataBufferUWORD(s.mLevelAmpR37, 42);
    m.SetDataBufferUBYTE(BoolToUBYTE(s.mLevelAmpLimit), 44);
    m.SetDataBufferUWORD(s.mLevelAmpPeak, 45);
    m.SetDataBufferUWORD(s.mLevelAmpGain, 47);
    m.SetDataBufferUWORD(s.mBusThreshold, 49);
    m.SetDataBufferUWORD(s.mBusAttack, 51);
    m.SetDataBufferUWORD(s.mBusRelease, 53);
    m.SetDataBufferUWORD(s.mBusRatio, 55);
    for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
    {
        const int at = 57 + BAND_RECORD_LENGTH * band;
        const cSideChainPEQUnit& sideChain = *mSideChain;
        PopulateSideChainCoeffData(band, at);
        m.SetDataBufferSWORD(sideChain.GetBandGain(band), at + 20);
        m.SetDataBufferUWORD(sideChain.GetBandFrequency(band), at + 22);
        m.SetDataBufferUWORD(sideChain.GetBandWidthIndex(band), at + 24);
        m.SetDataBufferUBYTE(UBYTE(sideChain.GetBandType(band)), at + 26);
        m.SetDataBufferUBYTE(sideChain.GetBandQType(band), at + 27);
        m.SetDataBufferUBYTE(BoolToUBYTE(sideChain.GetBandBypass(band)), at + 28);
    }
    m.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBypassed()), 115);
    m.SetDataBufferUBYTE(BoolToUBYTE(mSideChain->GetBandPass()), 116);
    m.SetDataBufferUWORD(mSideChain->GetBandPassFrequency(), 117);
    m.mSource = mHandle;
    SendStatus(request, m);
}

// The side-chain equaliser's changes belong to this compressor's status.
bool cCompressor::GetPartChanged() const
{
    return mSideChain->GetChanged();
}

void cCompressor::ClearPartChanged()
{
    mSideChain->SetChanged(false);
}

namespace
{
// The stored value becomes the recalled one; whether it had to change.
template <typename T> bool Recall(T& stored, T value, bool force)
{
    const bool differs = stored != value;
    stored = value;
    return force || differs;
}
} // namespace

void cCompressor::SetStatus(const cTVNetMessage& status)
{
    const int version = status.GetDataBufferUBYTE(0);
    if (status.GetLength() < 1 || version < COMPRESSOR_VERSION1 || version > CURRENT_COMPRESSOR_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers: %d", version);
        return;
    }
    const sStatusLayout& layout = STATUS_LAYOUTS[version - 1];
    if (status.GetLength() < layout.mLength)
    {
        TRACE_ERROR("Compressor status of version %d too short: %d bytes", version, int(status.GetLength()));
        return;
    }
    const UBYTE typeByte = status.GetDataBufferUBYTE(1);
    if (typeByte >= NUMBER_OF_COMPRESSOR_TYPES)
    {
        TRACE_ERROR("Unhandled Comp Type! %d", int(typeByte));
        TRACE_ERROR("Cant change to CompressType: %d", int(typeByte));
        return;
    }
    const eCompressType type = eCompressType(typeByte);
    // What the status carries, read with the version's defaults where it is shorter.
    sSettings r = DefaultSettings(COMPRESSOR_MANUAL_PEAK);
    r.mType = type;
    r.mEnable = UBYTEToBool(status.GetDataBufferUBYTE(2));
    r.mWetGain = status.GetDataBufferSWORD(3);
    r.mDryGain = status.GetDataBufferSWORD(5);
    r.mParallel = UBYTEToBool(status.GetDataBufferUBYTE(7));
    r.mThreshold = status.GetDataBufferSWORD(8);
    r.mAttack = status.GetDataBufferUWORD(10);
    r.mRelease = status.GetDataBufferUWORD(12);
    r.mRatio = status.GetDataBufferUWORD(14);
    r.mMakeupGain = status.GetDataBufferSWORD(16);
    r.mKnee = UBYTEToBool(status.GetDataBufferUBYTE(18));
    r.mAttackState = status.GetDataBufferUBYTE(19);
    r.mRecoveryState = status.GetDataBufferUBYTE(20);
    r.mBurnState = status.GetDataBufferUBYTE(21);
    r.mTransientState = status.GetDataBufferUBYTE(22);
    r.mLevelAmpR37 = 22;
    if (version >= 2)
    {
        r.mDepth = status.GetDataBufferSWORD(23);
        r.mHold = status.GetDataBufferUWORD(25);
        r.mAmp76RatioState = status.GetDataBufferUBYTE(27);
        r.mAmp76Attack = status.GetDataBufferUWORD(28);
        r.mAmp76Release = status.GetDataBufferUWORD(30);
        r.mABState = status.GetDataBufferUBYTE(32);
        r.mInGain = status.GetDataBufferSWORD(33);
        r.mOutGain = status.GetDataBufferSWORD(35);
    }
    if (version >= 3)
    {
        r.mMightyDetector = status.GetDataBufferUBYTE(37) != 0;
        r.mMightyInGain = status.GetDataBufferSWORD(38);
        r.mMightyRelease = status.GetDataBufferUWORD(40);
    }
    if (version >= 5)
    {
        r.mLevelAmpLimit = UBYTEToBool(status.GetDataBufferUBYTE(44));
        r.mLevelAmpPeak = status.GetDataBufferUWORD(45);
        r.mLevelAmpGain = status.GetDataBufferUWORD(47);
    }
    if (version >= 6)
    {
        r.mLevelAmpR37 = status.GetDataBufferUWORD(42);
        r.mBusThreshold = status.GetDataBufferUWORD(49);
        r.mBusAttack = status.GetDataBufferUWORD(51);
        r.mBusRelease = status.GetDataBufferUWORD(53);
        r.mBusRatio = status.GetDataBufferUWORD(55);
    }

    // The model filter: a model takes its own settings; the rest are fixed.
    const sSettings fixed = DefaultSettings(COMPRESSOR_MANUAL_PEAK);
    sSettings v = fixed;
    v.mType = type;
    v.mEnable = r.mEnable;
    v.mWetGain = r.mWetGain;
    v.mDryGain = r.mDryGain;
    v.mParallel = r.mParallel;
    const sSettings model = DefaultSettings(type);
    const bool manual = type == COMPRESSOR_MANUAL_PEAK || type == COMPRESSOR_MANUAL_RMS;
    v.mThreshold = type == COMPRESSOR_AMP76 || type == COMPRESSOR_BUS ? SWORD(-1536) : r.mThreshold;
    const bool ownTiming = manual || type == COMPRESSOR_DUCKER || type == COMPRESSOR_MIGHTY || type == COMPRESSOR_BUS;
    v.mAttack = ownTiming ? r.mAttack : model.mAttack;
    v.mRelease = ownTiming ? r.mRelease : model.mRelease;
    if (type == COMPRESSOR_AMP76 || type == COMPRESSOR_LEVEL_AMP)
    {
        v.mRatio = model.mRatio;
    }
    else
    {
        v.mRatio = r.mRatio > MAXIMUM_RATIO_INDEX ? RECALLED_RATIO_INDEX : r.mRatio;
    }
    v.mMakeupGain = type == COMPRESSOR_DUCKER || type == COMPRESSOR_AMP76 ? SWORD(0) : r.mMakeupGain;
    v.mKnee = manual || type == COMPRESSOR_OPTO || type == COMPRESSOR_16T || type == COMPRESSOR_BUS ? r.mKnee : false;
    if (type == COMPRESSOR_OPTO)
    {
        v.mAttackState = r.mAttackState;
        v.mRecoveryState = r.mRecoveryState;
        v.mBurnState = r.mBurnState;
        v.mTransientState = r.mTransientState;
    }
    if (type == COMPRESSOR_DUCKER)
    {
        v.mDepth = r.mDepth;
        v.mHold = r.mHold;
    }
    if (type == COMPRESSOR_AMP76)
    {
        v.mAmp76RatioState = r.mAmp76RatioState;
        v.mAmp76Attack = r.mAmp76Attack;
        v.mAmp76Release = r.mAmp76Release;
        v.mInGain = r.mInGain;
        v.mOutGain = r.mOutGain;
    }
    if (type == COMPRESSOR_AMP76 || type == COMPRESSOR_LEVEL_AMP)
    {
        v.mABState = r.mABState;
    }
    if (type == COMPRESSOR_MIGHTY)
    {
        v.mMightyDetector = r.mMightyDetector;
        v.mMightyInGain = r.mMightyInGain;
        v.mMightyRelease = r.mMightyRelease;
    }
    if (type == COMPRESSOR_LEVEL_AMP)
    {
        // An index beyond its table would read past it; the model's default stands in.
        v.mLevelAmpR37 = r.mLevelAmpR37 > MAXIMUM_R37_INDEX ? model.mLevelAmpR37 : r.mLevelAmpR37;
        v.mLevelAmpLimit = r.mLevelAmpLimit;
        v.mLevelAmpPeak = r.mLevelAmpPeak > MAXIMUM_LEVEL_AMP_INDEX ? model.mLevelAmpPeak : r.mLevelAmpPeak;
        v.mLevelAmpGain = r.mLevelAmpGain > MAXIMUM_LEVEL_AMP_INDEX ? model.mLevelAmpGain : r.mLevelAmpGain;
    }
    if (type == COMPRESSOR_BUS)
    {
        v.mBusThreshold = r.mBusThreshold;
        v.mBusAttack = r.mBusAttack > MAXIMUM_BUS_ATTACK ? model.mBusAttack : r.mBusAttack;
        v.mBusRelease = r.mBusRelease;
        v.mBusRatio = r.mBusRatio > MAXIMUM_BUS_RATIO ? model.mBusRatio : r.mBusRatio;
    }

    sSettings& s = mSettings;
    const bool force = type != s.mType;
    if (s.mEnable != v.mEnable || s.mWetGain != v.mWetGain || s.mDryGain != v.mDryGain || s.mParallel != v.mParallel)
    {
        s.mEnable = v.mEnable;
        s.mWetGain = v.mWetGain;
        s.mDryGain = v.mDryGain;
        s.mParallel = v.mParallel;
        for (UWORD method : {ENABLE, WET_GAIN, DRY_GAIN, PARALLEL})
        {
            InformParameter(method);
        }
    }
    if (force)
    {
        s.mType = type;
        mSideChainLocked = type == COMPRESSOR_LEVEL_AMP;
        InformParameter(COMPRESSOR_TYPE);
    }
    auto apply = [this, force](auto& stored, auto value, UWORD method)
    {
        if (Recall(stored, value, force))
        {
            InformParameter(method);
        }
    };
    apply(s.mRatio, v.mRatio, RATIO);
    apply(s.mAttack, v.mAttack, ATTACK);
    apply(s.mRelease, v.mRelease, RELEASE);
    apply(s.mAttackState, v.mAttackState, ATTACK_STATE);
    apply(s.mRecoveryState, v.mRecoveryState, RECOVERY_STATE);
    apply(s.mBurnState, v.mBurnState, BURN_STATE);
    apply(s.mTransientState, v.mTransientState, TRANSIENT_STATE);
    InformParameter(MAKEUP_GAIN_RANGE);
    apply(s.mMakeupGain, BoundsCheckMakeupGain(v.mMakeupGain, type), MAKEUP_GAIN);
    apply(s.mDepth, v.mDepth, DEPTH);
    apply(s.mHold, v.mHold, HOLD);
    apply(s.mAmp76RatioState, v.mAmp76RatioState, AMP76_RATIO_STATE);
    apply(s.mAmp76Attack, v.mAmp76Attack, AMP76_ATTACK);
    apply(s.mAmp76Release, v.mAmp76Release, AMP76_RELEASE);
    apply(s.mABState, v.mABState, AB_STATE);
    apply(s.mInGain, v.mInGain, IN_GAIN);
    apply(s.mOutGain, v.mOutGain, OUT_GAIN);
    apply(s.mMightyDetector, v.mMightyDetector, MIGHTY_DETECTOR);
    apply(s.mMightyInGain, v.mMightyInGain, MIGHTY_IN_GAIN);
    apply(s.mMightyRelease, v.mMightyRelease, MIGHTY_RELEASE);
    apply(s.mLevelAmpR37, v.mLevelAmpR37, LEVEL_AMP_R37);
    apply(s.mLevelAmpLimit, v.mLevelAmpLimit, LEVEL_AMP_LIMIT);
    apply(s.mLevelAmpPeak, v.mLevelAmpPeak, LEVEL_AMP_PEAK);
    apply(s.mLevelAmpGain, v.mLevelAmpGain, LEVEL_AMP_GAIN);
    apply(s.mBusThreshold, v.mBusThreshold, BUS_THRESHOLD);
    apply(s.mBusAttack, v.mBusAttack, BUS_ATTACK);
    apply(s.mBusRelease, v.mBusRelease, BUS_RELEASE);
    apply(s.mBusRatio, v.mBusRatio, BUS_RATIO);
    apply(s.mThreshold, v.mThreshold, THRESHOLD);
    apply(s.mKnee, v.mKnee, KNEE);
    StoreSettings();
    UpdateCompressorDriver();

    if (!mSideChainLocked)
    {
        bool changed = false;
        for (UBYTE band = 0; band < NUMBER_OF_BANDS; ++band)
        {
            const int at = layout.mBands + BAND_RECORD_LENGTH * band;
            const eParametricEQType bandType = version >= 4 ? eParametricEQType(status.GetDataBufferUBYTE(at + 26))
                                               : band == 0  ? PEQ_HPF
                                                            : PEQ_LPF;
            changed = mSideChain->UpdateBandFullData(
                          band, status.GetDataBufferSWORD(at + 20), status.GetDataBufferUWORD(at + 22),
                          status.GetDataBufferUWORD(at + 24), bandType, status.GetDataBufferUBYTE(at + 27),
                          UBYTEToBool(status.GetDataBufferUBYTE(at + 28)), status.GetDataBufferULONG(at),
                          status.GetDataBufferULONG(at + 4), status.GetDataBufferULONG(at + 8),
                          status.GetDataBufferULONG(at + 12), status.GetDataBufferULONG(at + 16)) ||
                      changed;
        }
        const bool bypassed = type == COMPRESSOR_AMP76 || UBYTEToBool(status.GetDataBufferUBYTE(layout.mBypassed));
        const bool bandPass = version >= 5 && UBYTEToBool(status.GetDataBufferUBYTE(layout.mBypassed + 1));
        const UWORD frequency = version >= 5 ? status.GetDataBufferUWORD(layout.mBypassed + 2)
                                             : cSideChainPEQUnit::DEFAULT_BAND_PASS_FREQUENCY;
        changed = mSideChain->PartialSetParametricData(bypassed, bandPass, frequency) || changed;
        if (changed)
        {
            mSideChain->SendAllCoefsToDriver();
            InformObjectsOfNewSideChainSettings();
        }
    }
    mChangeTracking.MarkChanged();
}
