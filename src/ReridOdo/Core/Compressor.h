#pragma once

#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/SideChainPEQUnit.h"
#include "ReridOdo/Core/StoreMethodHandler.h"

#include <memory>

class cCompressorDriver;
class cNonVolatileStorageManager;

enum eCompressType
{
    COMPRESSOR_MANUAL_PEAK = 0,
    COMPRESSOR_MANUAL_RMS = 1,
    COMPRESSOR_OPTO = 2,
    COMPRESSOR_16T = 3,
    COMPRESSOR_16VU = 4,
    COMPRESSOR_DUCKER = 5,
    COMPRESSOR_AMP76 = 6,
    COMPRESSOR_MIGHTY = 7,
    COMPRESSOR_LEVEL_AMP = 8,
    COMPRESSOR_BUS = 9,
    NUMBER_OF_COMPRESSOR_TYPES = 10
};

// One channel's compressor: ten models over one set of stored settings, with
// a two-band side-chain filter whose data travel through its own parameters.
// The type decides which parameters a model takes and how its settings become
// the driver's coefficient words.
class cCompressor : public cAudioObject, public cStoreMethodHandler
{
public:
    enum eParameter : UWORD
    {
        THRESHOLD = 0x1000,
        KNEE,
        RATIO,
        ATTACK,
        RELEASE,
        MAKEUP_GAIN_RANGE,
        MAKEUP_GAIN,
        ENABLE,
        COMPRESSOR_TYPE,
        ATTACK_STATE,
        RECOVERY_STATE,
        BURN_STATE,
        TRANSIENT_STATE,
        DEPTH,
        HOLD,
        AMP76_RATIO_STATE,
        AMP76_ATTACK,
        AMP76_RELEASE,
        AB_STATE,
        IN_GAIN,
        OUT_GAIN,
        MIGHTY_DETECTOR,
        MIGHTY_IN_GAIN,
        MIGHTY_RELEASE,
        LEVEL_AMP_R37,
        LEVEL_AMP_LIMIT,
        LEVEL_AMP_PEAK,
        LEVEL_AMP_GAIN,
        BUS_THRESHOLD,
        BUS_ATTACK,
        BUS_RELEASE,
        BUS_RATIO,
        WET_GAIN,
        DRY_GAIN,
        PARALLEL,
        SIDE_CHAIN_BYPASSED,
        SIDE_CHAIN_BAND_PASS,
        SIDE_CHAIN_BAND_PASS_FREQUENCY,
        SIDE_CHAIN_PARAMETRIC,
        BAND_FULL_DATA = 0x1027,
        BAND_GAIN = 0x1029,
        BAND_FREQUENCY = 0x102B,
        BAND_WIDTH = 0x102D,
        BAND_TYPE = 0x102F,
        BAND_Q_TYPE = 0x1031,
        BAND_BYPASS = 0x1033,
    };

    static constexpr UWORD NUMBER_OF_PARAMETERS = 53;
    static constexpr UBYTE NUMBER_OF_BANDS = 2;
    static constexpr UBYTE COMPRESSOR_VERSION1 = 1;
    static constexpr UBYTE COMPRESSOR_VERSION6 = 6;
    static constexpr UBYTE CURRENT_COMPRESSOR_VERSION = 6;
    static constexpr UWORD SENTINEL_BEGINNING = 33633;
    static constexpr UWORD SENTINEL_END = 38003;
    static constexpr int BAND_RECORD_LENGTH = 29;
    static constexpr int SIDE_CHAIN_PACKAGE_LENGTH = 4 + BAND_RECORD_LENGTH * NUMBER_OF_BANDS;
    static constexpr int MAKEUP_RANGE_LENGTH = 5;
    static constexpr int STATUS_LENGTH = 119;
    static constexpr int MAXIMUM_RATIO_INDEX = 40;
    static constexpr UWORD RECALLED_RATIO_INDEX = 20;
    static constexpr UWORD MAXIMUM_LEVEL_AMP_INDEX = 100;
    static constexpr UWORD MAXIMUM_R37_INDEX = 31;
    static constexpr UWORD MAXIMUM_BUS_THRESHOLD = 120;
    static constexpr UWORD MAXIMUM_BUS_ATTACK = 5;
    static constexpr UWORD BUS_AUTOMATIC_RELEASE = 4;
    static constexpr UWORD MAXIMUM_BUS_RATIO = 3;
    static constexpr SWORD GAIN_OFF = SWORD(0x8001);

    // Every stored setting; the storage image holds each in its own block.
    struct sSettings
    {
        bool mEnable;
        SWORD mThreshold;
        UWORD mRelease;
        UWORD mAttack;
        UWORD mRatio;
        SWORD mMakeupGain;
        bool mKnee;
        eCompressType mType;
        SWORD mWetGain;
        SWORD mDryGain;
        bool mParallel;
        UBYTE mAttackState;
        UBYTE mRecoveryState;
        UBYTE mBurnState;
        UBYTE mTransientState;
        SWORD mDepth;
        UWORD mHold;
        UBYTE mAmp76RatioState;
        UWORD mAmp76Attack;
        UWORD mAmp76Release;
        UBYTE mABState;
        SWORD mInGain;
        SWORD mOutGain;
        bool mMightyDetector;
        SWORD mMightyInGain;
        UWORD mMightyRelease;
        UWORD mLevelAmpR37;
        bool mLevelAmpLimit;
        UWORD mLevelAmpPeak;
        UWORD mLevelAmpGain;
        UWORD mBusThreshold;
        UWORD mBusAttack;
        UWORD mBusRelease;
        UWORD mBusRatio;
    };

    cCompressor(const char* name, cCompressorDriver* driver, cNonVolatileStorageManager& storage, bool reset);
    ~cCompressor() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void Reset();
    void LoadDefaults() { Reset(); }
    void LoadDefaultsByCurrentType();
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool IsRecallSafe() const { return mRecallSafe; }

    const sSettings& GetSettings() const { return mSettings; }
    eCompressType GetCompressType() const { return mSettings.mType; }
    const cSideChainPEQUnit& GetSideChain() const { return *mSideChain; }
    bool IsSideChainLocked() const { return mSideChainLocked; }
    bool HasChanged() const { return mChangeTracking.HasChanged(); }

    static bool IsCompressorTypeEnabled(eCompressType type);
    static SWORD GetMinMakeupGain(eCompressType type);
    static SWORD GetMaxMakeupGain(eCompressType type);
    static SWORD BoundsCheckMakeupGain(SWORD gain, eCompressType type);
    // The defaults of one model, as loading them would leave the settings.
    static sSettings DefaultSettings(eCompressType type);

private:
    struct sStore;

    void AllocateStore(cNonVolatileStorageManager& storage);
    void StoreSettings();
    void SetDefaultsOfType(eCompressType type);

    // Messages.
    bool HandleSetting(cTVNetMessage& message);
    void HandleSideChain(cTVNetMessage& message);
    void SetCompressType(const cTVNetMessage& message);
    // Informs the clamped value to every subscriber, the sender included.
    void InformClamped(cTVNetMessage& message, UWORD value);
    void GetStatus(const cTVNetMessage& request) override;
    void SetStatus(const cTVNetMessage& status) override;
    void CopyDefaultToCurrentStore() override { LoadDefaultsByCurrentType(); }
    bool GetPartChanged() const override;
    void ClearPartChanged() override;

    // Informs and new subscribers.
    // Writes one parameter's value into mOutgoing; false for a parameter
    // without a value of its own.
    bool FillParameter(UWORD method);
    void InformParameter(UWORD method);
    void UpdateFrontEnd();
    void PackageSideChainSettings();
    void InformObjectsOfNewSideChainSettings();
    void SideChainBandFullDataInformObjects(UBYTE band);
    void PopulateBandRecord(UBYTE band, int offset);
    void PopulateSideChainCoeffData(UBYTE band, int offset);

    // The driver words of the models.
    void UpdateCompressorDriver();
    void SetWetDry();
    void SendThreshold();
    void SendKnee();
    void SendRatio();
    void SendAttack();
    void SendRelease();
    void SendMakeupGain();
    void SendHardKnee();
    void SendInGain();
    void SendCommonFixedWords(bool withTransient);
    void SendAll_ManualPeak_Settings_ToDriver();
    void SendAll_ManualRMS_Settings_ToDriver();
    void SendAll_Opto_Settings_ToDriver();
    void SendAll_16T_Settings_ToDriver();
    void SendAll_16VU_Settings_ToDriver();
    void SendAll_Ducker_Settings_ToDriver();
    void SendAll_Amp76_Settings_ToDriver();
    void SendAll_Mighty_Settings_ToDriver();
    void SendAll_LevelAmp_Settings_ToDriver();
    void SendAll_Bus_Settings_ToDriver();
    void Send_Opto_AttackState_ToDriver();
    void Send_Opto_ReleaseTransient_ToDriver();
    void Send_Amp76_FeedbackRatioAndThreshold_ToDriver();
    void Send_Amp76_Attack_ToDriver();
    void Send_Amp76_Release_ToDriver();
    void Update_Amp76_Ratio();
    void Send_Mighty_Threshold_ToDriver();
    void Send_Mighty_RMSPeak_ToDriver();
    void Send_Mighty_Release_ToDriver();
    void Send_LevelAmp_ThresholdRatioAttackReleaseAndTransient_ToDriver();
    void Send_LevelAmp_MakeupGain_ToDriver();
    void Send_LevelAmp_R37_ToSideChain();
    void Update_Bus_MasterFunction();

    cCompressorDriver* mDriver;
    std::unique_ptr<cSideChainPEQUnit> mSideChain;
    std::unique_ptr<sStore> mStore;
    sSettings mSettings{};
    bool mSideChainLocked = false;
    cTVNetMessage mOutgoing;
};
