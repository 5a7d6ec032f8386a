#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/DynamicsProgramDefines.h"
#include "ReridOdo/Core/ChangeTracking.h"
#include "ReridOdo/Core/DynamicsCoefficients.h"
#include "TVNet/Core/NetObject.h"

class cChannelMapper;
class cFPGADynProc;
class cNonVolatileStorageManager;

// One of the rack's 64 insertable eight-band dynamics units, "Dynamics Unit
// %02d": a multiband compressor (four bands, or three) followed by a four-band
// dynamic EQ, keyed per band from its own signal or an external channel.
//
// A parameter message only stores its word and marks it dirty; the next action
// tick writes each dirty coefficient group once, so a control sweep of many
// messages within a tick costs one update. Units 2k and 2k + 1 are partners: a
// stereo pair's left unit is its master and copies everything to the right.
class cDynamicsUnit : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 126;
    static constexpr int NUMBER_OF_POINTS = NUMBER_OF_ZARELO_PARAM_POINTS;
    static constexpr int NUMBER_OF_BANDS = 4;
    static constexpr int NUMBER_OF_SIDE_CHAIN_GROUPS = 4;
    static constexpr UWORD SENTINEL_BEGINNING = 9095;
    static constexpr UWORD SENTINEL_END = 29477;
    static constexpr UBYTE DYNAMICS_VERSION1 = 1;
    static constexpr UBYTE CURRENT_DYNAMICS_VERSION = 1;
    static constexpr double MBC_LOWER_FREQ_BARRIER = 0.414;
    static constexpr double MBC_HIGHER_FREQ_BARRIER = 2.414;
    static constexpr double MINIMUM_BYPASS_FREQUENCY = 200.0;
    static constexpr UWORD NUMBER_OF_FRAMES_FOR_TEMP_BYPASS = 18;
    static constexpr UWORD NUMBER_OF_FRAMES_FOR_BIQUAD_DELAY = 8;
    static constexpr int DYNEQ_MINIMUM_WIDTH = 0;
    static constexpr UWORD STATUS_LENGTH = 140;
    static constexpr UWORD SIDE_CHAIN_LENGTH = 18;
    static constexpr UWORD RANGE_LENGTH = 5;

    static constexpr UWORD STATUS_PARAMETER = PARAMETER_BASE;
    static constexpr UWORD TYPE_PARAMETER = PARAMETER_BASE + 1;
    static constexpr UWORD SIDE_CHAIN_PARAMETER = PARAMETER_BASE + 2;
    static constexpr UWORD UNUSED_PARAMETER = PARAMETER_BASE + 3;
    static constexpr UWORD RESET_PARAMETER = PARAMETER_BASE + 4;
    static constexpr UWORD WARNING_PARAMETER = PARAMETER_BASE + 5;
    static constexpr UWORD FIRST_POINT_PARAMETER = PARAMETER_BASE + 6;
    static constexpr UWORD FIRST_RANGE_PARAMETER = FIRST_POINT_PARAMETER + NUMBER_OF_POINTS;

    // Offsets in a unit's block of the dynamics processor.
    enum eOffset : UWORD
    {
        PEAK_HOLD_TIME = 0,
        PEAK_HOLD_DECAY = 4,
        RMS_ATTACK = 8,
        RMS_RELEASE = 12,
        THRESHOLD = 16,
        KNEE_A0 = 20,
        KNEE_A1 = 24,
        KNEE_A2 = 28,
        RATIO = 32,
        EXPONENTIAL_RELEASE = 36,
        TRANSIENT_RELEASE = 40,
        ATTACK = 44,
        LINEAR_RELEASE = 48,
        BAND_GAIN = 52,
        BAND_OUT = 56,
        DYN_EQ_PEAK_HOLD_TIME = 60,
        DYN_EQ_PEAK_HOLD_DECAY = 64,
        DYN_EQ_RMS_ATTACK = 68,
        DYN_EQ_RMS_RELEASE = 72,
        DYN_EQ_THRESHOLD = 76,
        DYN_EQ_RATIO = 80,
        DYN_EQ_NEGATED_RATIO = 84,
        DYN_EQ_EXPONENTIAL_RELEASE = 88,
        DYN_EQ_ATTACK = 92,
        DYN_EQ_BAND_IN = 96,
        DYN_EQ_BAND_OUT = 100,
        CROSSOVER_SECTIONS = 104,
        ALL_BANDS_OUT = 164,
        DYN_EQ_BAND_FILTERS = 165,
        OUTPUT_TRIM = 185,
        BYPASS_PATH = 186,
        PROCESSING_PATH = 187,
        STEREO_LINK = 188,
        COMPRESSOR_KEY_SELECT = 189,
        DYN_EQ_KEY_SELECT = 193,
        COMPRESSOR_DETECTOR_SECTIONS = 197,
        DYN_EQ_DETECTOR_SECTIONS = 227
    };

    cDynamicsUnit(UBYTE unit, const char* name, cFPGADynProc* processor, cChannelMapper* mapper,
                  cNonVolatileStorageManager& storage);
    ~cDynamicsUnit() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void SetPairedUnit(cDynamicsUnit* partner);
    void SetStereoMode(bool stereo);
    void PushAllUnitSettings();
    void LoadDefaults();
    void LoadDefaultsByCurrentType();
    void UpdateFrontEnd();
    void InformOtherObjectsOfNewParameterSetting(eZareloParamPoint point);
    void WarnUIOfSetStatus();

    // A type other than 0 or 1 is traced and refused; returns whether it was taken.
    bool SetZarelType(eDynamicsType type);
    void SetSideChainSource(const cTVNetMessage& message);
    void SetSideChainSource(const bool* group0, const bool* group1, const bool* group2, const bool* group3,
                            eChannelStripType keyType, UBYTE keyNumber);
    void RefreshSideChainSource();
    // Returns whether the point's own word changed.
    bool ForceParameterIntoRange(UBYTE point);
    void SetStatus(const cTVNetMessage& message, UWORD connectionId, UWORD source);

    void SetRHSTypeFromLHS(eDynamicsType type);
    void SetRHSValueFromLHS(UBYTE point, UWORD word);
    void SetRHSSideChainSourceFromLHS(const bool* group0, const bool* group1, const bool* group2, const bool* group3,
                                      eChannelStripType keyType, UBYTE keyNumber);

    void SetTempBypass(bool on);
    void SetTempMBCompBand1And2Bypass(bool on);

    // The status body: 140 bytes from offset 0.
    void CreateStatusMessage(cTVNetMessage& message) const;

    // Coefficient groups, each clearing the dirty flags of the points it covers.
    void FlushParamToDriver(int point);
    void SetZareloTrim();
    void MultiBCompSetThreshold(int point);
    void MultiBCompSetRatio(int point);
    void MultiBCompSetSoftKnee();
    void MultiBCompSetGainAndBandIn();
    void MultiBCompSetAttackReleaseType(int band);
    void MultiBCompSetFrequencyAndSlope();
    void WriteBiquadCoeffs();
    void RefreshMBC4SideChainFilters();
    void RefreshMBC3SideChainFilters();
    void SendBypassCoeffs();
    void SetZareloBypass();
    void DynEQSetCutBoostAndEQ(int band);
    void DynEQSetThreshold(int point);
    void DynEQSetEQIn();
    void RefreshDynEQSideChainFilter(int band);

    void SetRecallSafe(bool safe) { mRecallSafe = safe; }
    bool GetRecallSafe() const { return mRecallSafe; }
    UBYTE GetUnitNumber() const { return mUnit; }
    eDynamicsType GetZarelType() const { return eDynamicsType(*mType); }
    UWORD GetPoint(int point) const { return mPoints[point]; }
    bool IsPointDirty(int point) const { return mDirty[point]; }
    bool GetSideChainFlag(int group, int band) const { return mSideChainGroups[group][band] != 0; }
    eChannelStripType GetKeyStripType() const { return eChannelStripType(*mKeyType); }
    UBYTE GetKeyStripNumber() const { return *mKeyNumber; }
    bool IsLeft() const { return mIsLeft; }
    bool IsStereo() const { return mStereo; }
    bool IsMaster() const { return mMaster; }
    bool IsSlave() const { return mSlave; }
    cDynamicsUnit* GetPartner() const { return mPartner; }
    bool IsTempBypassOn() const { return mTempBypass; }
    bool IsTempBandMuteOn() const { return mTempBandMute; }
    bool IsCrossoverRewritePending() const { return mCrossoverRewritePending; }

    // 0 to 5 ballistics, by name on the user interface.
    static const char* const BALLISTICS_NAMES[6];

private:
    // Parameter points.
    static constexpr int TRIM = 0;
    static constexpr int THRESHOLD_1 = 1;
    static constexpr int BAND_IN_1 = 5;
    static constexpr int BAND_IN_3 = 7;
    static constexpr int GAIN_1 = 9;
    static constexpr int RATIO_1 = 13;
    static constexpr int FREQ_1 = 17;
    static constexpr int FREQ_2 = 18;
    static constexpr int FREQ_3 = 19;
    static constexpr int SLOPE = 20;
    static constexpr int BALLISTICS = 21;
    static constexpr int SOFT_KNEE = 22;
    static constexpr int ATTACK_1 = 23;
    static constexpr int RELEASE_1 = 27;
    static constexpr int WIDTH_1 = 31;
    static constexpr int FREQUENCY_1 = 35;
    static constexpr int CUT_BOOST_1 = 39;
    static constexpr int DYN_EQ_THRESHOLD_1 = 43;
    static constexpr int BELOW_1 = 47;
    static constexpr int FAST_RELEASE_1 = 51;
    static constexpr int DYN_EQ_BAND_IN_1 = 55;
    static constexpr int BYPASS = 59;

    static constexpr double GAIN_STEPS_PER_DB = 256.0;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_BUSES = 64;

    struct sKey
    {
        bool mExternal = false;
        UBYTE mChannelType = 0;
        UBYTE mNumber = 0;
        bool mStereo = false;
    };

    bool IsThreeBand() const { return *mType == DYNAMICS_TYPE_1; }
    static bool IsSwitchOn(UWORD word);
    static int IndexOfWord(UWORD word);
    double Frequency(int point) const;
    UWORD Address(int offset) const;
    void Write(int offset, ULONG word);
    void WriteSection(int offset, const cDynamicsCoefficients::sSection& section);
    // The crossover and detector sections of one edge, by slope.
    void CrossoverSections(double frequency, int slope, cDynamicsCoefficients::sSection (&sections)[4]) const;
    cDynamicsCoefficients::sSection DetectorSection(double frequency, bool lowPass, bool fullBand) const;
    cDynamicsCoefficients::sSection DynEQBandSection(int band) const;
    ULONG BandGainWord(int band) const;

    void MarkAllDirty();
    void ClampAllPoints();
    // Stores a crossover moved to give way and announces it unless it is the one being set.
    void MoveCrossover(int point, double frequency, bool announce);
    bool StorePoint(int point, UWORD word);
    sKey FindKey() const;
    void WriteKeySelect(bool external);

    void HandlePointMessage(cTVNetMessage& message, int point);
    void HandleTypeMessage(cTVNetMessage& message);
    void ReportUnimplemented(const cTVNetMessage& message);
    void ReplyWithStatus(const cTVNetMessage& request);
    void InformParameter(UWORD method, UWORD connectionId, UWORD source);
    void InformAll(UWORD method) { InformParameter(method, INVALID_CONNECTION_ID, INVALID_HANDLE); }
    // The wire form of one parameter; false for one without a value.
    bool FillParameter(UWORD method, cTVNetMessage& message) const;
    void FillSideChain(cTVNetMessage& message, int offset) const;
    void InformEveryValue(UWORD connectionId, UWORD source);

    UBYTE mUnit;
    cFPGADynProc* mProcessor;
    cChannelMapper* mMapper;

    UWORD* mFirstSentinel;
    UBYTE* mVersion;
    SLONG* mType;
    UBYTE* mSideChainGroups[NUMBER_OF_SIDE_CHAIN_GROUPS];
    ULONG* mKeyType;
    UBYTE* mKeyNumber;
    UWORD* mPoints;
    UWORD* mSecondSentinel;

    bool mIsLeft;
    bool mStereo = false;
    bool mSlave = false;
    bool mMaster = false;
    cDynamicsUnit* mPartner = nullptr;
    bool mRecallSafe = false;
    cChangeTracking mChangeTracking;
    bool mTypeDirty = false;
    bool mDirty[NUMBER_OF_POINTS] = {};
    bool mTempBypass = false;
    UWORD mTempBypassCounter = 0;
    bool mCrossoverRewritePending = false;
    UWORD mCrossoverCounter = 0;
    bool mTempBandMute = false;
    UWORD mTempBandMuteCounter = 0;
    bool mAllBandsOut = false;
    bool mSkipFirstSlopeChange = true;
};
