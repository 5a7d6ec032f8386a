#include "ReridOdo/Core/PreampModel.h"

#include "AES-Standards/Convert.h"
#include "Common/Qt/NonVolatileStorageManager.h"
#include "ReridOdo/Core/PreampModelDriver.h"
#include "ReridOdo/Core/StorageBlockReservation.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <cmath>

namespace
{
constexpr SWORD OFF_GAIN = SWORD(-32767);
constexpr SWORD UNITY_GAIN = 0;
constexpr SWORD PLUS_9_DB = 2304;
constexpr UWORD ZERO_DB_WORD = 0x8000;
constexpr UWORD HARMONIC_GAIN_VALVE_DEFAULT = 0x7AE8;
constexpr UWORD SINGLE_STAGE_DRIVE_DEFAULT = 0x0080;
constexpr int EXTRA_STAGE1_A = 256;
constexpr int EXTRA_STAGE1_B = 512;
constexpr UBYTE LAST_CLIP_ENTRY = cPreampModel::NUMBER_OF_CLIP_ENTRIES - 1;

const UWORD DEFAULTS[cPreampModel::NUMBER_OF_PARAMETERS] = {0, 0, 0, 0x8000, 0, 0, 0, 0x8000, 0x7A00, 0x8000, 0};

const cPreampModel::sHarmonics SET_A = {{0.4, 0.2, 0.9, 0.05}};
const cPreampModel::sHarmonics SET_B = {{0.2, -0.5, 0.8, -0.8}};
const cPreampModel::sHarmonics INVERTING = {{-0.999999, 0, 0, 0}};
const cPreampModel::sHarmonics STRAIGHT = {{0.999999, 0, 0, 0}};

struct sClip
{
    double mNegative;
    double mPositive;
};

using tClipTable = sClip[cPreampModel::NUMBER_OF_CLIP_ENTRIES];

const tClipTable T1 = {{-0.7, 0.7},     {-0.6, 0.6},   {-0.5, 0.5},     {-0.45, 0.45}, {-0.4, 0.4},    {-0.35, 0.35},
                       {-0.3, 0.3},     {-0.25, 0.25}, {-0.225, 0.225}, {-0.2, 0.2},   {-0.18, 0.18},  {-0.17, 0.165},
                       {-0.165, 0.15},  {-0.16, 0.14}, {-0.155, 0.13},  {-0.15, 0.12}, {-0.145, 0.11}, {-0.14, 0.1},
                       {-0.135, 0.095}, {-0.13, 0.09}, {-0.125, 0.085}, {-0.12, 0.08}, {-0.115, 0.075}};
const tClipTable T2 = {{-0.042, 0.07},  {-0.04, 0.065},  {-0.038, 0.06},  {-0.036, 0.055}, {-0.034, 0.05},
                       {-0.032, 0.045}, {-0.03, 0.042},  {-0.028, 0.039}, {-0.026, 0.036}, {-0.024, 0.033},
                       {-0.022, 0.03},  {-0.02, 0.031},  {-0.018, 0.029}, {-0.016, 0.027}, {-0.014, 0.025},
                       {-0.012, 0.023}, {-0.011, 0.021}, {-0.01, 0.018},  {-0.009, 0.016}, {-0.008, 0.014},
                       {-0.007, 0.012}, {-0.006, 0.01},  {-0.005, 0.008}};
const tClipTable T3 = {{-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9},
                       {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9},
                       {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9},
                       {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}, {-0.9, 0.9}};
const tClipTable T4 = {{-0.25, 0.25}, {-0.2, 0.25},   {-0.15, 0.25}, {-0.13, 0.25},  {-0.11, 0.25}, {-0.1, 0.25},
                       {-0.09, 0.25}, {-0.08, 0.25},  {-0.07, 0.25}, {-0.065, 0.25}, {-0.06, 0.25}, {-0.055, 0.25},
                       {-0.05, 0.24}, {-0.045, 0.23}, {-0.04, 0.22}, {-0.035, 0.21}, {-0.03, 0.2},  {-0.025, 0.18},
                       {-0.02, 0.15}, {-0.015, 0.12}, {-0.01, 0.1},  {-0.009, 0.09}, {-0.008, 0.08}};
const tClipTable T5 = {{-0.25, 0.25}, {-0.2, 0.25},   {-0.18, 0.25}, {-0.15, 0.25},  {-0.14, 0.25}, {-0.13, 0.25},
                       {-0.12, 0.25}, {-0.115, 0.25}, {-0.11, 0.25}, {-0.105, 0.25}, {-0.1, 0.25},  {-0.095, 0.25},
                       {-0.09, 0.24}, {-0.085, 0.23}, {-0.08, 0.22}, {-0.075, 0.21}, {-0.07, 0.2},  {-0.065, 0.2},
                       {-0.06, 0.2},  {-0.055, 0.2},  {-0.05, 0.2},  {-0.045, 0.1},  {-0.04, 0.15}};
const tClipTable T6 = {{-0.25, 0.25},   {-0.23, 0.23},   {-0.2, 0.2},     {-0.15, 0.15},   {-0.13, 0.13},
                       {-0.12, 0.12},   {-0.11, 0.11},   {-0.1, 0.1},     {-0.09, 0.09},   {-0.08, 0.08},
                       {-0.07, 0.07},   {-0.06, 0.06},   {-0.05, 0.05},   {-0.045, 0.045}, {-0.04, 0.04},
                       {-0.035, 0.035}, {-0.03, 0.03},   {-0.025, 0.025}, {-0.02, 0.02},   {-0.01, 0.01},
                       {-0.009, 0.009}, {-0.008, 0.008}, {-0.005, 0.005}};
const tClipTable T7 = {{-0.25, 0.25}, {-0.2, 0.2},     {-0.18, 0.18}, {-0.15, 0.15},   {-0.14, 0.14}, {-0.13, 0.13},
                       {-0.12, 0.12}, {-0.115, 0.115}, {-0.11, 0.11}, {-0.105, 0.105}, {-0.1, 0.1},   {-0.095, 0.095},
                       {-0.09, 0.09}, {-0.085, 0.085}, {-0.08, 0.08}, {-0.075, 0.075}, {-0.07, 0.07}, {-0.065, 0.065},
                       {-0.06, 0.06}, {-0.055, 0.055}, {-0.05, 0.05}, {-0.045, 0.045}, {-0.04, 0.04}};

// A bias from a message or the store can exceed the tables; it takes the last entry.
const sClip& ClipEntry(const tClipTable& table, UWORD index)
{
    return table[index > LAST_CLIP_ENTRY ? LAST_CLIP_ENTRY : index];
}

SWORD Gain(UWORD word)
{
    return SWORD(int(word) - 0x8000);
}

// The inverse of the harmonic gain, lowered by a further extra (1/256 dB).
double Stage1Gain(UWORD harmonicGain, int extra)
{
    const SWORD x = SWORD(-(Gain(harmonicGain) + extra));
    return std::pow(10.0, x / 5120.0);
}

// What one pass of the model writes.
struct sModelWords
{
    const cPreampModel::sHarmonics* mStage1 = &STRAIGHT;
    double mG1 = 0.5;
    const cPreampModel::sHarmonics* mStage2 = &STRAIGHT;
    double mG2 = 0.5;
    SWORD mStage1HighGain = UNITY_GAIN;
    SWORD mStage2HighGain = UNITY_GAIN;
    SWORD mHarmonicGain = UNITY_GAIN;
    sClip mClip = {-0.9, 0.9};
    SWORD mHFTrim = UNITY_GAIN;
    SWORD mInTrim = UNITY_GAIN;
    SWORD mOutTrim = OFF_GAIN;
};

struct sDualStage
{
    UBYTE mStage1Type;
    UBYTE mStage2Type;
    UBYTE mHiDrive;
    UWORD mBias;
    UWORD mHarmonicGain;
    UWORD mHF;
    UWORD mOutTrim;
};

void DualStage(const sDualStage& settings, sModelWords& words)
{
    words.mInTrim = OFF_GAIN;
    words.mOutTrim = Gain(settings.mOutTrim);
    if (settings.mStage1Type != 0)
    {
        words.mStage1 = &SET_A;
        words.mG1 = Stage1Gain(settings.mHarmonicGain, EXTRA_STAGE1_A);
        words.mStage1HighGain = PLUS_9_DB;
    }
    else
    {
        words.mStage1 = &SET_B;
        words.mG1 = Stage1Gain(settings.mHarmonicGain, EXTRA_STAGE1_B);
        words.mStage1HighGain = UNITY_GAIN;
    }
    switch (settings.mStage2Type)
    {
    case 2:
        words.mStage2 = &SET_A;
        words.mG2 = 0.45;
        words.mClip = ClipEntry(settings.mHiDrive != 0 ? T6 : T7, settings.mBias);
        break;
    case 1:
        words.mStage2 = &SET_B;
        words.mG2 = 0.37;
        words.mClip = ClipEntry(settings.mHiDrive != 0 ? T4 : T5, settings.mBias);
        break;
    case 0:
        words.mStage2 = &INVERTING;
        words.mG2 = 0.999999;
        words.mClip = ClipEntry(T3, settings.mBias);
        break;
    default:
        break;
    }
    words.mHarmonicGain = Gain(settings.mHarmonicGain);
    words.mHFTrim = Gain(settings.mHF);
    words.mStage2HighGain = UNITY_GAIN;
}

// The single-stage type of a type word: 0 below 0x7FF1, then one type per 16
// steps above 0x8000, 5 from 0x8050 up.
int SingleStageType(UWORD word)
{
    if (word < 0x7FF1)
    {
        return 0;
    }
    const int k = int(word) - 0x8000;
    return k > 95 ? 5 : k / 16;
}
} // namespace

cPreampModel::cPreampModel(const char* name, cPreampModelDriver* driver, cNonVolatileStorageManager& storage)
    : cStoredUnit(name, NUMBER_OF_PARAMETERS), mDriver(driver), mFirstSentinel(AllocateStorageBlock<UWORD>(storage))
{
    for (int p = 0; p < NUMBER_OF_PARAMETERS; ++p)
    {
        if (IsWordParameter(p))
        {
            mWords[p] = AllocateStorageBlock<UWORD>(storage);
        }
        else
        {
            mBytes[p] = AllocateStorageBlock<UBYTE>(storage);
        }
    }
    mSecondSentinel = AllocateStorageBlock<UWORD>(storage);
    if (storage.AreSentinelsCorrect(mFirstSentinel, FIRST_SENTINEL, mSecondSentinel, SECOND_SENTINEL, name))
    {
        UpdatePreampModel();
    }
    else
    {
        SetDefaults();
        InformObjectsOfNewSettings();
        UpdatePreampModel();
        *mFirstSentinel = FIRST_SENTINEL;
        *mSecondSentinel = SECOND_SENTINEL;
    }
    mChangeTracking.Reset();
    mRecallSafe = false;
}

cPreampModel::~cPreampModel()
{
    Unregister();
}

bool cPreampModel::IsWordParameter(int parameter)
{
    return parameter == HARMONIC_GAIN || parameter == STAGE2_BIAS || parameter == HF || parameter == OUT_TRIM ||
           parameter == TUBE_STAGE_TYPE || parameter == TUBE_STAGE_DRIVE;
}

UWORD cPreampModel::GetValue(eParameter parameter) const
{
    return IsWordParameter(parameter) ? *mWords[parameter] : *mBytes[parameter];
}

void cPreampModel::SetValue(eParameter parameter, UWORD value)
{
    if (IsWordParameter(parameter))
    {
        *mWords[parameter] = value;
    }
    else
    {
        *mBytes[parameter] = UBYTE(value);
    }
}

void cPreampModel::NewValue(eParameter parameter, UWORD value)
{
    mChangeTracking.MarkChanged();
    SetValue(parameter, value);
    UpdatePreampModel();
}

void cPreampModel::EntrypointMessage(cTVNetMessage& message)
{
    if (HandleStoreMethod(message))
    {
        return;
    }
    if (message.mMethod == M_ALL_COPY_DEFAULT_TO_CURRENT_STORE)
    {
        LoadDefaultsByCurrentType();
        return;
    }
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(parameter))
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    const bool word = IsWordParameter(parameter);
    if (!HasLength(message, word ? 2 : 1))
    {
        return;
    }
    NewValue(eParameter(parameter), word ? message.GetDataBufferUWORD(0) : message.GetDataBufferUBYTE(0));
    InformOtherObjects(message);
}

void cPreampModel::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    const int parameter = int(sourceMethod) - PARAMETER_BASE;
    if (!IsParameterIndex(parameter))
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    if (IsWordParameter(parameter))
    {
        SendWord(connectionId, handle, method, *mWords[parameter]);
    }
    else
    {
        SendByte(connectionId, handle, method, *mBytes[parameter]);
    }
}

void cPreampModel::InformObjectsOfNewSettings()
{
    for (int p = 0; p < NUMBER_OF_PARAMETERS; ++p)
    {
        if (!IsWordParameter(p))
        {
            InformByte(UWORD(PARAMETER_BASE + p), *mBytes[p]);
        }
    }
    for (int p = 0; p < NUMBER_OF_PARAMETERS; ++p)
    {
        if (IsWordParameter(p))
        {
            InformWord(UWORD(PARAMETER_BASE + p), *mWords[p]);
        }
    }
}

void cPreampModel::SetDefaults()
{
    for (int p = 0; p < NUMBER_OF_PARAMETERS; ++p)
    {
        SetValue(eParameter(p), DEFAULTS[p]);
    }
}

void cPreampModel::LoadDefaults()
{
    mChangeTracking.MarkChanged();
    SetDefaults();
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::LoadDefaultsByCurrentType()
{
    mChangeTracking.MarkChanged();
    UBYTE mode = *mBytes[MODE];
    if (mode > MODE_SINGLE_STAGE)
    {
        TRACE_ERROR("Unhandled PreampModel Type: %d", int(mode));
        mode = MODE_OFF;
    }
    SetDefaults();
    *mBytes[MODE] = mode;
    *mWords[HARMONIC_GAIN] = mode == MODE_OFF ? ZERO_DB_WORD : HARMONIC_GAIN_VALVE_DEFAULT;
    *mWords[TUBE_STAGE_DRIVE] = mode == MODE_SINGLE_STAGE ? SINGLE_STAGE_DRIVE_DEFAULT : 0;
    InformObjectsOfNewSettings();
    UpdatePreampModel();
}

void cPreampModel::CalculatePolyCoeffs(const sHarmonics& harmonics, double g, double coefficients[4])
{
    const double* h = harmonics.mH;
    coefficients[0] = (h[0] - 3.0 * h[2]) * g;
    coefficients[1] = 2.0 * h[1] - 8.0 * h[3];
    coefficients[2] = 4.0 * h[2];
    coefficients[3] = 8.0 * h[3];
}

UWORD cPreampModel::MapHarmonicGainToDrive(double drive, UWORD lowest, UWORD highest)
{
    if (drive <= 0.0)
    {
        return lowest;
    }
    if (drive >= 1.0)
    {
        return highest;
    }
    const unsigned sum = unsigned(lowest) + unsigned(std::trunc((int(highest) - int(lowest) + 1) * drive));
    if (sum > 0xFFFF)
    {
        return lowest;
    }
    return UWORD(sum > highest ? highest : sum);
}

UWORD cPreampModel::MapBiasToDrive(double drive, UWORD lowest, UWORD highest)
{
    if (drive <= 0.0)
    {
        return lowest;
    }
    if (drive >= 1.0)
    {
        return highest;
    }
    const UWORD index = UWORD(std::trunc((int(highest) + 1) * drive));
    return index > highest ? highest : index;
}

void cPreampModel::UpdatePreampModel()
{
    sModelWords words;
    const UBYTE mode = *mBytes[MODE];
    const bool in = *mBytes[IN] != 0;
    if (mode > MODE_SINGLE_STAGE)
    {
        TRACE_ERROR("Unhandled Mode: %d", int(mode));
    }
    else if (mode == MODE_DUAL_STAGE && in)
    {
        DualStage({*mBytes[STAGE1_VALVE_TYPE], *mBytes[STAGE2_VALVE_TYPE], *mBytes[HI_DRIVE], *mWords[STAGE2_BIAS],
                   *mWords[HARMONIC_GAIN], *mWords[HF], *mWords[OUT_TRIM]},
                  words);
    }
    else if (mode == MODE_SINGLE_STAGE && in)
    {
        const double drive = *mWords[TUBE_STAGE_DRIVE] / 256.0;
        const UWORD outTrim = *mWords[OUT_TRIM];
        switch (SingleStageType(*mWords[TUBE_STAGE_TYPE]))
        {
        case 0:
            DualStage({1, 2, 0, 0, MapHarmonicGainToDrive(drive, 0x7700, 0x8500), ZERO_DB_WORD, outTrim}, words);
            break;
        case 1:
            DualStage({0, 0, 0, 0, MapHarmonicGainToDrive(drive, 0x7700, 0x8200), ZERO_DB_WORD, outTrim}, words);
            break;
        case 5:
            DualStage({1, 2, 0, 0, 0x8500, 0x8200, outTrim}, words);
            words.mClip = ClipEntry(T2, MapBiasToDrive(drive, 0, LAST_CLIP_ENTRY));
            break;
        default:
        {
            const int type = SingleStageType(*mWords[TUBE_STAGE_TYPE]);
            const UWORD harmonicGain = MapHarmonicGainToDrive(drive, 0x7700, 0x8500);
            words.mInTrim = OFF_GAIN;
            words.mOutTrim = Gain(outTrim);
            words.mStage1 = &SET_A;
            words.mG1 = Stage1Gain(harmonicGain, EXTRA_STAGE1_A);
            words.mStage1HighGain = PLUS_9_DB;
            words.mClip = ClipEntry(T1, MapBiasToDrive(drive, 0, LAST_CLIP_ENTRY));
            words.mHarmonicGain = Gain(harmonicGain);
            words.mHFTrim = UNITY_GAIN;
            words.mStage2HighGain = UNITY_GAIN;
            words.mStage2 = type == 2 ? &INVERTING : type == 3 ? &SET_A : &SET_B;
            words.mG2 = type == 2 ? 0.999999 : type == 3 ? 0.45 : 0.37;
            break;
        }
        }
    }
    double stage1[4];
    double stage2[4];
    CalculatePolyCoeffs(*words.mStage1, words.mG1, stage1);
    CalculatePolyCoeffs(*words.mStage2, words.mG2, stage2);
    mDriver->ChangeStg1PolyCoeff(stage1);
    mDriver->ChangeStg2PolyCoeff(stage2);
    mDriver->ChangeHiGainStg1Coeff(words.mStage1HighGain);
    mDriver->ChangeHiGainStg2Coeff(words.mStage2HighGain);
    mDriver->ChangeHarmonicGainCoeff(words.mHarmonicGain);
    mDriver->ChangeStg1Clip(words.mClip.mPositive, words.mClip.mNegative);
    mDriver->ChangeHFTrimCoeff(words.mHFTrim);
    mDriver->ChangeInTrimCoeff(words.mInTrim);
    mDriver->ChangeOutTrimCoeff(words.mOutTrim);
}

void cPreampModel::FillStatus(cTVNetMessage& message) const
{
    message.SetLength(STATUS_SIZE);
    message.SetDataBufferUBYTE(STATUS_VERSION, 0);
    message.SetDataBufferUBYTE(*mBytes[MODE], 1);
    message.SetDataBufferUBYTE(*mBytes[IN], 2);
    message.SetDataBufferUBYTE(*mBytes[STAGE1_VALVE_TYPE], 3);
    message.SetDataBufferUWORD(*mWords[HARMONIC_GAIN], 4);
    message.SetDataBufferUBYTE(*mBytes[STAGE2_VALVE_TYPE], 6);
    message.SetDataBufferUBYTE(*mBytes[HI_DRIVE], 7);
    message.SetDataBufferUWORD(*mWords[STAGE2_BIAS], 8);
    message.SetDataBufferUWORD(*mWords[HF], 10);
    message.SetDataBufferUWORD(*mWords[OUT_TRIM], 12);
    message.SetDataBufferUWORD(*mWords[TUBE_STAGE_TYPE], 14);
    message.SetDataBufferUWORD(*mWords[TUBE_STAGE_DRIVE], 16);
}

void cPreampModel::SetStatus(cTVNetMessage& message)
{
    if (!HasLength(message, 1))
    {
        return;
    }
    const UBYTE version = message.GetDataBufferUBYTE(0);
    if (version != 1 && version != STATUS_VERSION)
    {
        TRACE_ERROR("Mismatched version numbers: %d", int(version));
        return;
    }
    if (!HasLength(message, version == 1 ? VERSION1_STATUS_SIZE : STATUS_SIZE))
    {
        return;
    }
    struct sField
    {
        eParameter mParameter;
        int mOffset;
    };
    static const sField FIELDS[] = {{MODE, 1},
                                    {IN, 2},
                                    {STAGE1_VALVE_TYPE, 3},
                                    {HARMONIC_GAIN, 4},
                                    {STAGE2_VALVE_TYPE, 6},
                                    {HI_DRIVE, 7},
                                    {STAGE2_BIAS, 8},
                                    {HF, 10},
                                    {OUT_TRIM, 12},
                                    {TUBE_STAGE_TYPE, 14},
                                    {TUBE_STAGE_DRIVE, 16}};
    bool changed = false;
    for (const sField& field : FIELDS)
    {
        if (field.mOffset >= VERSION1_STATUS_SIZE && version == 1)
        {
            // The first version had no single-stage model.
            SetValue(field.mParameter, DEFAULTS[field.mParameter]);
            continue;
        }
        const UWORD value = IsWordParameter(field.mParameter) ? message.GetDataBufferUWORD(UWORD(field.mOffset))
                                                              : message.GetDataBufferUBYTE(UWORD(field.mOffset));
        if (value != GetValue(field.mParameter))
        {
            SetValue(field.mParameter, value);
            changed = true;
        }
    }
    if (changed)
    {
        InformObjectsOfNewSettings();
        UpdatePreampModel();
    }
    mChangeTracking.MarkChanged();
}
