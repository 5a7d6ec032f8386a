#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The automatic mic mixer's kept settings, in the order and sizes of its block
// in the storage image (a stored format: keep both). The sentinels, the
// side-chain frequencies and the PAFL source belong to the mixer object; the
// rest are the settings that both of its threads use.
#pragma pack(push, 1)
struct sAMMStoredSettings
{
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_MIXERS = 4;
    static constexpr int NUMBER_OF_SLOTS = 64;

    UWORD mFirstSentinel;
    UWORD mAMMChannels[NUMBER_OF_SLOTS];
    UBYTE mActiveIPs[NUMBER_OF_INPUTS];
    SWORD mSoloChannel[NUMBER_OF_MIXERS];
    UBYTE mMode;
    UWORD mSCHPFFreq;
    UWORD mSCLPFFreq;
    SWORD mGateDepth;
    SWORD mHoldTime;
    UBYTE mAttenPerOpenMic;
    SWORD mPriorityLevel[NUMBER_OF_INPUTS];
    UBYTE mChairChannel[NUMBER_OF_INPUTS];
    SWORD mChairOverrideGain;
    UBYTE mBMO[NUMBER_OF_MIXERS];
    SWORD mChairThresholdIndex;
    UBYTE mBypass[NUMBER_OF_MIXERS];
    UBYTE mFollowFaderMode;
    UBYTE mNumberOfAMMs;
    UBYTE mAMMInputPAFLSource;
    UWORD mSecondSentinel;
};
#pragma pack(pop)

static_assert(sizeof(sAMMStoredSettings) == 677, "the stored block keeps its size");

// The state that the automatic mic mixer's dispatcher side and transfer side
// share. The mixer keeps two: the master, whose settings live in the storage
// image, and the transfer side's copy. Each group of fields has a change flag,
// and a transfer copies only the changed groups, moving their flags along.
struct sAMMCrossThreadMembers
{
    static constexpr int NUMBER_OF_INPUTS = sAMMStoredSettings::NUMBER_OF_INPUTS;
    static constexpr int NUMBER_OF_MIXERS = sAMMStoredSettings::NUMBER_OF_MIXERS;
    static constexpr int NUMBER_OF_SLOTS = sAMMStoredSettings::NUMBER_OF_SLOTS;
    static constexpr UWORD EMPTY_SLOT = 0xFFFF;
    static constexpr UBYTE NO_SLOT = 0xFF;
    static constexpr UBYTE NO_MIXER = 4;
    static constexpr SWORD NO_SOLO = -1;
    static constexpr int NUMBER_OF_CHAIR_THRESHOLDS = 10;
    static const SWORD ChairThresholdLookUp[NUMBER_OF_CHAIR_THRESHOLDS];

    enum eGroup
    {
        CHANNELS,
        ACTIVE,
        SOLO,
        PRIORITY,
        BEST_MIC,
        BYPASS,
        CHAIR,
        PROCESS_LIST,
        PROCESS_COUNT,
        FADER,
        MUTED,
        ACTIVE_COUNT,
        NUMBER_OF_GROUPS
    };

    // With external storage the owner points mSettings into the storage image
    // and nothing is freed; otherwise the settings live on the heap and start
    // at the transfer side's defaults.
    explicit sAMMCrossThreadMembers(bool externalStorage);
    // A heap copy with every value and change flag of the source.
    sAMMCrossThreadMembers(const sAMMCrossThreadMembers& source);
    ~sAMMCrossThreadMembers();
    sAMMCrossThreadMembers& operator=(const sAMMCrossThreadMembers&) = delete;

    void CopyMembers(const sAMMCrossThreadMembers& source);
    void CopyDirty(const sAMMCrossThreadMembers& source);
    // Takes the changed groups of the source into this copy.
    void GetDirtyMembers(sAMMCrossThreadMembers& source);
    void SetAllDirty(bool dirty);
    void SetSendGain(UBYTE input, GAIN gain);
    void SetPrevSendGain(UBYTE input, GAIN gain);
    void CheckAreAnyAMMActive();
    void SetAMMChannel(UBYTE slot, UBYTE input);
    void UnSetAMMChannel(UBYTE slot, UBYTE input);
    void ReCalculateAMMChannelIndex();
    void ReInitialiseAMMChannelIndex();
    bool TreatInputChannelAsBypassedAMM(UBYTE input) const;
    // Packs each mixer's assigned inputs to the front of its part of the
    // process list.
    void UpdateInputsToProcess();
    // The chair threshold of a stored index 1 to 10.
    static bool IsChairThresholdIndexValid(int index) { return index >= 1 && index <= NUMBER_OF_CHAIR_THRESHOLDS; }
    void UpdateChairThreshold();

    sAMMStoredSettings* mSettings;
    bool mExternalStorage;

    GAIN mChairThreshold = 0;
    UBYTE mInputToAMMChannel[NUMBER_OF_INPUTS];
    UBYTE mInputToAMMNumber[NUMBER_OF_INPUTS];
    UWORD mInputsToProcess[NUMBER_OF_SLOTS];
    UBYTE mNumberOfInputsToProcess[NUMBER_OF_MIXERS] = {};
    bool mChannelMuted[NUMBER_OF_INPUTS] = {};
    GAIN mFaderGain[NUMBER_OF_INPUTS] = {};
    UBYTE mNumberOfActiveInputs[NUMBER_OF_MIXERS] = {};
    GAIN mPrevSendGain[NUMBER_OF_INPUTS] = {};
    GAIN mSendGain[NUMBER_OF_INPUTS] = {};
    bool mGainChanged[NUMBER_OF_INPUTS] = {};
    bool mAreAnyAMMActive = false;
    bool mResetIntermediates = false;
    bool mSendGainsChanged = false;
    UBYTE mChannelsPerAMM = 1;

    bool mDirty[NUMBER_OF_GROUPS] = {};
    bool mPrevSendGainDirty[NUMBER_OF_INPUTS] = {};
    bool mPrevSendGainAnyDirty = false;
    bool mSendGainDirty[NUMBER_OF_INPUTS] = {};
    bool mSendGainAnyDirty = false;

private:
    void CopyScalars(const sAMMCrossThreadMembers& source);
    void CopyGroup(const sAMMCrossThreadMembers& source, int group);
};
