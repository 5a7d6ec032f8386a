#pragma once

#include "ReridOdo/Core/StoredUnit.h"

class cNonVolatileStorageManager;
class cPreampModelDriver;

// A channel's valve preamp emulation: eleven user parameters that become
// sixteen coefficient words of the input processor. Each valve stage is a
// polynomial waveshaper built from four harmonic weights, then clipped.
class cPreampModel : public cStoredUnit
{
public:
    enum eParameter
    {
        MODE = 0,
        IN = 1,
        STAGE1_VALVE_TYPE = 2,
        HARMONIC_GAIN = 3,
        STAGE2_VALVE_TYPE = 4,
        HI_DRIVE = 5,
        STAGE2_BIAS = 6,
        HF = 7,
        OUT_TRIM = 8,
        TUBE_STAGE_TYPE = 9,
        TUBE_STAGE_DRIVE = 10,
        NUMBER_OF_PARAMETERS = 11
    };

    enum eMode
    {
        MODE_OFF = 0,
        MODE_DUAL_STAGE = 1,
        MODE_SINGLE_STAGE = 2
    };

    static constexpr UBYTE STATUS_VERSION = 2;
    static constexpr int STATUS_SIZE = 18;
    static constexpr int VERSION1_STATUS_SIZE = 14;
    static constexpr int NUMBER_OF_CLIP_ENTRIES = 23;

    // One valve stage's harmonic weights h1 to h4.
    struct sHarmonics
    {
        double mH[4];
    };

    cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& storage);
    ~cPreampModel() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void LoadDefaults();
    void LoadDefaultsByCurrentType();
    void InformObjectsOfNewSettings();
    void UpdatePreampModel();

    void NewMode(UBYTE value) { NewValue(MODE, value); }
    void NewIn(UBYTE value) { NewValue(IN, value); }
    void NewStage1ValveType(UBYTE value) { NewValue(STAGE1_VALVE_TYPE, value); }
    void NewHarmonicGain(UWORD value) { NewValue(HARMONIC_GAIN, value); }
    void NewStage2ValveType(UBYTE value) { NewValue(STAGE2_VALVE_TYPE, value); }
    void NewHiDrive(UBYTE value) { NewValue(HI_DRIVE, value); }
    void NewStage2Bias(UWORD value) { NewValue(STAGE2_BIAS, value); }
    void NewHF(UWORD value) { NewValue(HF, value); }
    void NewOutTrim(UWORD value) { NewValue(OUT_TRIM, value); }
    void NewTubeStageType(UWORD value) { NewValue(TUBE_STAGE_TYPE, value); }
    void NewTubeStageDrive(UWORD value) { NewValue(TUBE_STAGE_DRIVE, value); }

    UWORD GetValue(eParameter parameter) const;
    static bool IsWordParameter(int parameter);

    // The power-series coefficients c1 to c4 of h1 T1 + h2 T2 + h3 T3 + h4 T4
    // (Chebyshev polynomials), constant terms left out, the linear term scaled by g.
    static void CalculatePolyCoeffs(const sHarmonics& harmonics, double g, double coefficients[4]);
    static UWORD MapHarmonicGainToDrive(double drive, UWORD lowest, UWORD highest);
    static UWORD MapBiasToDrive(double drive, UWORD lowest, UWORD highest);

protected:
    void SetStatus(cTVNetMessage& message) override;
    void FillStatus(cTVNetMessage& message) const override;

private:
    static constexpr UWORD FIRST_SENTINEL = 13601;
    static constexpr UWORD SECOND_SENTINEL = 18520;

    void NewValue(eParameter parameter, UWORD value);
    void SetValue(eParameter parameter, UWORD value);
    void SetDefaults();

    cPreampModelDriver* const mDriver;
    UWORD* mFirstSentinel;
    UBYTE* mBytes[NUMBER_OF_PARAMETERS] = {};
    UWORD* mWords[NUMBER_OF_PARAMETERS] = {};
    UWORD* mSecondSentinel;
};
