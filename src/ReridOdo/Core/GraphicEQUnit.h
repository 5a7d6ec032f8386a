#pragma once

#include "ReridOdo/Core/PEQBandStore.h"
#include "ReridOdo/Core/StoredUnit.h"

class cGraphicEQDriver;
class cNonVolatileStorageManager;
struct sGraphicEQBiquadCalculationConsts;

// The modes of the graphic EQ.
enum eGEQType : UBYTE
{
    GEQ_CONST_Q = 0,
    GEQ_NON_CONST_Q = 1,
    GEQ_DIGI_Q = 2,
    GEQ_HYBRID = 3,
    GEQ_NEQ12 = 4
};

enum eGEQBellType : ULONG
{
    GEQ_BELL_CONST_Q = 0,
    GEQ_BELL_NON_CONST_Q = 1,
    GEQ_BELL_HYBRID_BOOST = 2
};

// A mix channel's graphic EQ: 28 sections of the mix processor that serve as
// third-octave bells, corrected for the interaction of neighbouring bands at
// the next tick, or as a twelve-band parametric EQ whose end bands are
// filters of up to eighth order. Owned by its driver.
class cGraphicEQUnit : public cStoredUnit
{
public:
    static constexpr int NUMBER_OF_BANDS = 28;
    static constexpr int NUMBER_OF_PEQ_BANDS = 12;
    static constexpr int NUMBER_OF_PEQ_SLOTS = 18;
    static constexpr UWORD NUMBER_OF_PARAMETERS = 159;
    static constexpr UBYTE GEQ_VERSION1 = 1;
    static constexpr UBYTE GEQ_VERSION2 = 2;
    static constexpr UBYTE CURRENT_GEQ_VERSION = 2;
    static constexpr int BYPASS_DELAY_IN_MS = 180;
    static constexpr UWORD NUMBER_OF_FRAMES_FOR_TEMP_BYPASS = 9;
    static constexpr double LPF_LOWER_FREQ_LIMIT = 40.0;
    static constexpr UWORD BIQUAD_SAFETY_SWITCH_TIME = 18;
    static constexpr UWORD FLAT_FADER = 0x8000;
    static constexpr UWORD SAFE_SWITCH_FREQUENCY = 26006;
    static constexpr int SETTINGS_SIZE = 1088;
    static constexpr int STATUS_SIZE = 1089;
    static constexpr int STATUS_VERSION1_SIZE = 619;
    static constexpr int BAND_COEFFICIENT_SIZE = 21;
    static constexpr int FADER_AND_COEFFICIENT_SIZE = 22;
    static constexpr int BAND_UPDATE_SIZE = 91;

    // Parameter indexes (method 0x1000 + index).
    enum eParameter
    {
        P_BYPASS = 0,
        P_SETTINGS = 1,
        P_TYPE = 2,
        P_BAND_COEFFICIENTS = 3,
        P_FADER_AND_COEFFICIENTS = 4,
        P_FADER = 32,
        P_ALLOW_FULL_FREQ_RANGE = 60,
        P_LPF_TYPE = 61,
        P_HPF_TYPE = 62,
        P_BAND_FULL_DATA = 63,
        P_BAND_GAIN = 75,
        P_BAND_FREQUENCY = 87,
        P_BAND_WIDTH = 99,
        P_BAND_TYPE = 111,
        P_BAND_Q_TYPE = 123,
        P_BAND_BYPASS = 135,
        P_BAND_FREQUENCY_RANGE = 147
    };

    cGraphicEQUnit(const char* name, cGraphicEQDriver* driver, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cGraphicEQUnit() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void LoadDefaults(bool full);
    void Reset() { LoadDefaults(true); }
    void FlattenGEQBands();
    void UpdateGraphic();
    void UpdateParametric();
    void SendBandCoeffsToDriver(UBYTE band);
    void SendBypassedToDriver();
    void UpdateToTypeAndTempBypass(UBYTE type);
    void InformObjectsOfNewSettings();
    void PackageSettings(cTVNetMessage& message) const;
    void FillStatus(cTVNetMessage& message) const override;

    // The graphic design steps the tick runs.
    void ModifyGainsForCombinationalGainReduction();
    void CalculateNewGEQCoeffs();
    void Bell(double gainDb, UBYTE band, double& b0, double& b1, double& b2, double& minusA2) const;
    static void ConstQBell(double gainDb, double omega, double k, double width, double& b0, double& b1, double& b2,
                           double& minusA2);
    static void NonConstQBell(double gainDb, double omega, double k, double width, double& b0, double& b1, double& b2,
                              double& minusA2);
    static void HybridBoostBell(double gainDb, double omega, double k, double width, double& b0, double& b1, double& b2,
                                double& minusA2);
    static float ConstQApproxBellError(UBYTE distance, float gainDb);
    static float NonConstQApproxBellError(UBYTE distance, float gainDb);
    static float HybridBoostApproxBellError(UBYTE distance, float gainDb);
    static float ApproxTotalBandError(UBYTE band, UBYTE maxDistance, UBYTE numberOfBands, const float* gains,
                                      const eGEQBellType* bellTypes);
    // The five words of every band's constant-Q bell at 0 dB.
    static const ULONG* FlatCoefficients(UBYTE band);

    // The parametric mode.
    void LoadPEQDefaults();
    void RefreshPEQBand(UBYTE band, bool flatWidth);
    void RecalculatePEQBandAndUpdate(UBYTE band);
    void SafelySwitchBiquads(UBYTE band);
    void SendBandUpdateMessage(UBYTE band);
    UWORD GetFrequencyRangesLower(UBYTE band) const;
    UWORD GetFrequencyRangesUpper(UBYTE band) const;

    UBYTE GetType() const { return *mType; }
    bool GetBypassed() const { return *mBypassed != 0; }
    UWORD GetFader(UBYTE band) const { return mFaders[band]; }
    const ULONG* GetGraphicCoefficients(UBYTE band) const { return mGraphicCoefficients + 5 * band; }
    const ULONG* GetSlotCoefficients(UBYTE slot) const { return mPEQ.mCoefficients + 5 * slot; }
    float GetWorkingGain(UBYTE band) const { return mWorkingGains[band]; }
    float GetAppliedGain(UBYTE band) const { return mAppliedGains[band]; }
    sPEQBandData GetPEQBand(UBYTE band) const;
    ULONG GetLPFType() const { return *mLPFType; }
    ULONG GetHPFType() const { return *mHPFType; }
    bool GetTempBypass() const { return mTempBypass; }

private:
    static constexpr UWORD SENTINEL_BEGINNING = 14138;
    static constexpr UWORD SENTINEL_END = 45391;
    static constexpr int WORDS = cParametricEQBand::COEFFICIENTS;

    void SetStatus(cTVNetMessage& message) override;
    void SetGraphic(cTVNetMessage& message);
    void SetType(cTVNetMessage& message);
    void SetBypass(cTVNetMessage& message);
    void SetBandFaderAndCoeffAndInform(cTVNetMessage& message);
    void ProcessFader(cTVNetMessage& message);
    void SetAllowFullFreqRange(bool allow);
    void SetLPFType(UBYTE type);
    void SetHPFType(UBYTE type);
    void SetEndBandFilterType(UBYTE band, ULONG* stored, UBYTE type, eParametricEQType filterType);
    void SetBandFullData(cTVNetMessage& message);
    void HandleParametricBand(int block, UBYTE band, cTVNetMessage& message);
    void SetNormalFrequencyRange(UBYTE band);
    void RecalculateOrSwitch(UBYTE band);
    void WriteSlot(UBYTE slot);
    void InformBandCoefficients(UBYTE band);
    void InformFader(UBYTE band);
    void InformRange(UBYTE band, UWORD lower, UWORD upper);
    void Inform(UWORD parameter);
    void FlatSection(double frequencyHz, double width, double* c) const;
    bool CalculatePEQCoeffs(eParametricEQType type, UBYTE qType, double gainDb, double frequencyHz, double width,
                            double* c) const;
    // A section designer of cBiquadFunctions: Q, frequency, scale, period, rate, then the five coefficients.
    using tSectionDesign = void (*)(const double&, const double&, const double&, const double&, const double&, double&,
                                    double&, double&, double&, double&);
    // An end band's filter of one section (Butterworth) or of a cascade of two or four.
    void FilterSections(tSectionDesign design, int sections, double frequencyHz, double (*c)[WORDS]) const;
    void CalculateBand0Coefs(double gainDb, double width);
    void CalculateLastBandCoefs(double gainDb, double width);
    void StoreSlot(UBYTE slot, const double* c);
    ULONG* Slot(UBYTE slot) { return mPEQ.mCoefficients + 5 * slot; }

    cGraphicEQDriver* const mDriver;
    const sGraphicEQBiquadCalculationConsts* mDesign;
    sPEQCalculationConsts mPEQConsts;
    UWORD* mFirstSentinel;
    ULONG* mGraphicCoefficients;
    UWORD* mFaders;
    UBYTE* mBypassed;
    UBYTE* mType;
    ULONG* mLPFType;
    ULONG* mHPFType;
    sPEQBandStore mPEQ;
    UWORD* mSecondSentinel;

    float mWorkingGains[NUMBER_OF_BANDS] = {};
    eGEQBellType mBellTypes[NUMBER_OF_BANDS] = {};
    float mAppliedGains[NUMBER_OF_BANDS] = {};
    bool mDirty[NUMBER_OF_BANDS] = {};
    bool mRecalculationPending = false;
    bool mTempBypass = false;
    UWORD mTempBypassCounter = 0;
    bool mAllowFullFreqRange = false;
    bool mSafeSwitchActive = false;
    bool mSwitching[2] = {};
    UWORD mSwitchCounter[2] = {};
    bool mResend[NUMBER_OF_PEQ_BANDS] = {};
};
