#pragma once

#include "ReridOdo/Core/AudioObject.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/GateExpanderLimits.h"

class cGateDriver;
class cNonVolatileStorageManager;

enum eReleaseType
{
    RELEASE_TYPE_LINEAR = 0,
    RELEASE_TYPE_EXPONENTIAL = 1
};

enum eGateTimingSelections
{
    ATTACK_7_MSEC_RELEASE_500_MSEC = 0,
    ATTACK_5_MSEC_RELEASE_300_MSEC = 1,
    ATTACK_3_MSEC_RELEASE_100_MSEC = 2,
    NUMBER_OF_GATE_TIMING_SELECTIONS = 3
};

// An input channel's gate in one of four modes (gate, ducker, dual and source
// expander). It keeps its settings in the storage image, clamps the expander
// thresholds, ramps threshold changes over ticks once its first push is done,
// and as the left half of a stereo pair drives its partner too; the right half
// then ignores settings and follows.
class cGate : public cAudioObject
{
public:
    enum eParameter : UWORD
    {
        RELEASE_TYPE = 0x1000,
        THRESHOLD,
        UPPER_THRESHOLD,
        LOWER_THRESHOLD,
        ATTACK,
        HOLD,
        DEPTH,
        RELEASE,
        TIMING_SELECTION,
        IN,
        STATUS,
        GATE_TYPE
    };

    static constexpr UWORD NUMBER_OF_PARAMETERS = 12;
    static constexpr UBYTE GATE_VERSION1 = 1;
    static constexpr UBYTE GATE_VERSION2 = 2;
    static constexpr UBYTE GATE_VERSION3 = 3;
    static constexpr UBYTE CURRENT_GATE_VERSION = 3;
    static constexpr UWORD SENTINEL_BEGINNING = 25242;
    static constexpr UWORD SENTINEL_END = 17272;
    static constexpr float RAMP_K = 0.65f;
    static constexpr float RAMP_OMK = 0.35f;
    static constexpr int STATUS_LENGTH = 19;
    static const double DSP_SIDECHAIN_SAMPLE_INTERVAL;

    struct sSettings
    {
        eGateType mType;
        SWORD mThreshold;
        SWORD mUpperThreshold;
        SWORD mLowerThreshold;
        SWORD mDepth;
        UWORD mHold;
        eReleaseType mReleaseType;
        UWORD mRelease;
        UWORD mAttack;
        eGateTimingSelections mTimingSelection;
        bool mIn;
    };

    cGate(UBYTE channel, const char* name, cGateDriver* driver, cNonVolatileStorageManager& storage);
    ~cGate() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetPairedUnit(cGate* partner);
    void SetStereoMode(bool stereo, bool push);
    void PushAllUnitSettings();
    void Reset();
    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool IsRecallSafe() const { return mRecallSafe; }

    const sSettings& GetSettings() const { return mSettings; }
    bool IsSlave() const { return mSlave; }
    bool IsMaster() const { return mMaster; }
    bool ShouldRampThresholds() const;
    bool HasChanged() const { return mChangeTracking.HasChanged(); }

    // trunc(time / T): the hold in samples.
    static ULONG ConvertHoldTimeToCoeff(UWORD hold);
    // exp(-T / time), within 0 to 1.
    static double ConvertTimeToK(UWORD time);
    static sSettings DefaultSettings(eGateType type);
    // The attack and release words of a timing selection; a selection beyond
    // the table reads as the last one.
    static UWORD TimingAttack(eGateTimingSelections selection);
    static UWORD TimingRelease(eGateTimingSelections selection);

private:
    static constexpr UWORD LOCAL = 0xFFFF;

    struct sStore;
    struct sLevels
    {
        SWORD mLower = 0;
        SWORD mUpper = 0;
        bool mExpander = false;
        bool operator!=(const sLevels& other) const
        {
            return mLower != other.mLower || mUpper != other.mUpper || mExpander != other.mExpander;
        }
    };
    enum eBlock
    {
        BLOCK_TYPE,
        BLOCK_THRESHOLDS,
        BLOCK_DEPTH,
        BLOCK_HOLD,
        BLOCK_ATTACK_RELEASE,
        BLOCK_IN
    };

    void AllocateStore(cNonVolatileStorageManager& storage);
    void StoreSettings();
    void InitalizeAndValidateAllValuesByCurrentType();
    void InitalizeAndValidateAllValues();
    void InformObjectsOfNewSettings(eGateType previous);
    void LoadDefaultsAndAnnounce(bool toGate);

    // Copies the block to the partner and flushes it there when master, then flushes its own.
    void PushBlock(eBlock block);
    void CopyBlockTo(cGate& partner, eBlock block) const;
    void FlushBlock(eBlock block);
    void GateTypeFinalDriverFlush();
    void ThresholdFinalDriverFlush();
    void DepthFinalDriverFlush();
    void HoldFinalDriverFlush();
    void AttackReleaseFinalDriverFlush();
    void BypassFinalDriverFlush();
    sLevels ThresholdTargets() const;

    void HandleSetting(cTVNetMessage& message);
    void SetExpanderThreshold(cTVNetMessage& message, SWORD value, bool upper);
    // Informs the stored value to every subscriber, the sender included.
    void InformStored(UWORD method);
    void SetStatus(const cTVNetMessage& status, UWORD connectionId, UWORD source);
    void FillStatus();
    void ReplyStatus(const cTVNetMessage& request);
    bool FillParameter(UWORD method);

    cGateDriver* mDriver;
    sStore* mStore = nullptr;
    sSettings mSettings{};
    bool mLeft;
    bool mStereo = false;
    bool mSlave = false;
    bool mMaster = false;
    cGate* mPartner = nullptr;
    bool mFirstPush = true;
    sLevels mWritten;
    sLevels mTarget;
    bool mRampPending = false;
    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
    cTVNetMessage mOutgoing;
};
