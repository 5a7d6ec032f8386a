#include "QZTCommon/FXTapUtility.h"

#include "TVNet/Core/Trace.h"

#include <climits>

namespace
{
constexpr UWORD GLOBAL_BPM_MIN = 23;
constexpr UWORD GLOBAL_BPM_MAX = 12000;
constexpr UWORD GLOBAL_MS_MIN = 5;
constexpr UWORD GLOBAL_MS_MAX = 2700;
constexpr SWORD TAP_METER_ON_THRESHOLD = -1536; // -6 dB
constexpr double SAMPLES_PER_MS = 48.0;
constexpr double MS_PER_MINUTE = 60000.0;
constexpr UWORD SWITCH_OFF = 0x8000;
constexpr UWORD SWITCH_ON = 0x8010;

struct sParameterRef
{
    SLONG mType;
    SLONG mSubType;
};

// Lock and BPM mode type 0: the program does not follow the global tempo.
struct sTapDelayProgram
{
    SLONG mProgram;
    sParameterRef mLeft;
    sParameterRef mRight;
    sParameterRef mLink;
    sParameterRef mLock;
    sParameterRef mBPMMode;
    UWORD mDelayMin;
    UWORD mDelayMax;
    SLONG mDelayFormat;
};

// Programs 34 and 35 hold their delays in milliseconds, the others in delay-time words.
const sTapDelayProgram TAP_DELAY_PROGRAMS[] = {
    {IFX_PROG_TWO_TAP_DELAY, {23, 0}, {24, 0}, {32, 0}, {0, 0}, {0, 0}, 0x8050, 0xAA80, 6},
    {IFX_PROG_TWO_TAP_DELAY_SUB_TS, {45, 0}, {46, 0}, {32, 0}, {0, 0}, {0, 0}, 0x5616, 0x8EBF, 13},
    {IFX_PROG_STEREO_DELAY, {91, 0}, {92, 0}, {32, 0}, {0, 0}, {0, 0}, 0x5616, 0x95AD, 13},
    {IFX_PROG_BUCKET_BRIGADE, {203, 87}, {203, 88}, {206, 0}, {181, 0}, {212, 0}, 5, 2700, 3},
    {IFX_PROG_DELAY, {216, 89}, {216, 90}, {224, 0}, {181, 0}, {226, 0}, 5, 2700, 2},
};

// Length in quarter notes: base times modifier.
struct sNoteLength
{
    double mBase;
    double mModifier;
};
constexpr double TRIPLET = 2.0 / 3.0;
constexpr double DOTTED = 1.5;
const sNoteLength NOTE_LENGTHS[cFXTapUtility::NUMBER_OF_NOTES] = {
    {0.25, TRIPLET}, {0.25, 1},   {0.5, TRIPLET}, {0.25, DOTTED}, {0.5, 1},    {1, TRIPLET}, {0.5, DOTTED}, {1, 1},
    {2, TRIPLET},    {1, DOTTED}, {2, 1},         {4, TRIPLET},   {2, DOTTED}, {4, 1},       {4, DOTTED}};

// Below each tempo, the longest note that fits in the global delay range.
struct sMaximumNote
{
    UWORD mBelowBPM;
    cFXTapUtility::eFXTapNote mNote;
};
const sMaximumNote MAXIMUM_NOTES[] = {{30, cFXTapUtility::QUARTER},        {34, cFXTapUtility::HALF_TRIPLET},
                                      {45, cFXTapUtility::DOTTED_QUARTER}, {60, cFXTapUtility::HALF},
                                      {67, cFXTapUtility::WHOLE_TRIPLET},  {89, cFXTapUtility::DOTTED_HALF},
                                      {134, cFXTapUtility::WHOLE}};

const sTapDelayProgram* FindTapDelayProgram(eIFXDSPProgType type)
{
    for (const sTapDelayProgram& program : TAP_DELAY_PROGRAMS)
    {
        if (program.mProgram == type)
        {
            return &program;
        }
    }
    return nullptr;
}

const sTapDelayProgram* FindGlobalTempoProgram(eIFXDSPProgType type)
{
    const sTapDelayProgram* program = FindTapDelayProgram(type);
    return program != nullptr && program->mLock.mType != 0 ? program : nullptr;
}

bool IsValidUnit(UBYTE unit)
{
    if (unit >= NUMBER_OF_FX_UNITS)
    {
        TRACE_ERROR("FXUnit %d is not valid", int(unit));
        return false;
    }
    return true;
}

UBYTE ParameterIndex(eIFXDSPProgType type, const sParameterRef& parameter)
{
    return cFXProgramDefine::GetParameterIndex(type, eIFXDSPParamType(parameter.mType),
                                               eIFXDSPParamSubType(parameter.mSubType));
}

// The network parameter of the selected parameter of a tap delay program, or 0.
UWORD NetworkParameter(eIFXDSPProgType type, UBYTE unit, const sTapDelayProgram* program,
                       sParameterRef sTapDelayProgram::*parameter)
{
    if (!IsValidUnit(unit) || program == nullptr)
    {
        return 0;
    }
    return UWORD(FX_FIRST_PROGRAM_PARAMETER + ParameterIndex(type, program->*parameter));
}
} // namespace

UWORD cFXTapUtility::GetFXProgramTypeParameter(UBYTE unit)
{
    return IsValidUnit(unit) ? FX_PROGRAM_TYPE_PARAMETER : 0;
}

UWORD cFXTapUtility::GetTapDelayParameter(eIFXDSPProgType type, UBYTE unit, bool left)
{
    return NetworkParameter(type, unit, FindTapDelayProgram(type),
                            left ? &sTapDelayProgram::mLeft : &sTapDelayProgram::mRight);
}

UWORD cFXTapUtility::GetTapDelayLinkedParameter(eIFXDSPProgType type, UBYTE unit)
{
    return NetworkParameter(type, unit, FindTapDelayProgram(type), &sTapDelayProgram::mLink);
}

UWORD cFXTapUtility::GetTapDelayLockedToGlobalParameter(eIFXDSPProgType type, UBYTE unit)
{
    return NetworkParameter(type, unit, FindGlobalTempoProgram(type), &sTapDelayProgram::mLock);
}

UWORD cFXTapUtility::GetTapDelayBPMModeParameter(eIFXDSPProgType type, UBYTE unit)
{
    return NetworkParameter(type, unit, FindGlobalTempoProgram(type), &sTapDelayProgram::mBPMMode);
}

UBYTE cFXTapUtility::GetGlobalMsLeftParameterIndex(eIFXDSPProgType type)
{
    const sTapDelayProgram* program = FindGlobalTempoProgram(type);
    return program != nullptr ? ParameterIndex(type, program->mLeft) : 0;
}

UBYTE cFXTapUtility::GetGlobalMsRightParameterIndex(eIFXDSPProgType type)
{
    const sTapDelayProgram* program = FindGlobalTempoProgram(type);
    return program != nullptr ? ParameterIndex(type, program->mRight) : 0;
}

bool cFXTapUtility::HasTapDelayParameter(eIFXDSPProgType type)
{
    return FindTapDelayProgram(type) != nullptr;
}

bool cFXTapUtility::HasTapDelayMeterParameter(eIFXDSPProgType type)
{
    return FindTapDelayProgram(type) != nullptr;
}

bool cFXTapUtility::HasGlobalLockParameter(eIFXDSPProgType type)
{
    return FindGlobalTempoProgram(type) != nullptr;
}

bool cFXTapUtility::HasGlobalMsLeftParameter(eIFXDSPProgType type)
{
    return FindGlobalTempoProgram(type) != nullptr;
}

bool cFXTapUtility::HasGlobalMsRightParameter(eIFXDSPProgType type)
{
    return FindGlobalTempoProgram(type) != nullptr;
}

UWORD cFXTapUtility::GetTapDelayParameterMin(eIFXDSPProgType type, bool)
{
    const sTapDelayProgram* program = FindTapDelayProgram(type);
    return program != nullptr ? program->mDelayMin : 0;
}

UWORD cFXTapUtility::GetTapDelayParameterMax(eIFXDSPProgType type, bool)
{
    const sTapDelayProgram* program = FindTapDelayProgram(type);
    return program != nullptr ? program->mDelayMax : 0;
}

eIFXDSPParamFormat cFXTapUtility::GetTapDelayParameterFormat(eIFXDSPProgType type, bool)
{
    const sTapDelayProgram* program = FindTapDelayProgram(type);
    return program != nullptr ? eIFXDSPParamFormat(program->mDelayFormat) : IFX_FORMAT_RAW;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMin(eIFXDSPProgType type)
{
    return HasTapDelayParameter(type) ? SWITCH_OFF : 0;
}

UWORD cFXTapUtility::GetTapDelayLinkedParameterMax(eIFXDSPProgType type)
{
    return HasTapDelayParameter(type) ? SWITCH_ON : 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMin(eIFXDSPProgType type)
{
    return HasGlobalLockParameter(type) ? GLOBAL_MS_MIN : 0;
}

UWORD cFXTapUtility::GetGlobalMsParameterMax(eIFXDSPProgType type)
{
    return HasGlobalLockParameter(type) ? GLOBAL_MS_MAX : 0;
}

SWORD cFXTapUtility::GetTapDelayMeterOnThreshold(eIFXDSPProgType)
{
    return TAP_METER_ON_THRESHOLD;
}

SWORD cFXTapUtility::GetGlobalTapMeterOnThreshold()
{
    return TAP_METER_ON_THRESHOLD;
}

UWORD cFXTapUtility::GetGlobalBPMMin()
{
    return GLOBAL_BPM_MIN;
}

UWORD cFXTapUtility::GetGlobalBPMMax()
{
    return GLOBAL_BPM_MAX;
}

UWORD cFXTapUtility::GetGlobalMsMin()
{
    return GLOBAL_MS_MIN;
}

UWORD cFXTapUtility::GetGlobalMsMax()
{
    return GLOBAL_MS_MAX;
}

bool cFXTapUtility::IsTapDelayLinked(eIFXDSPProgType type, UWORD value)
{
    return HasTapDelayParameter(type) && value != SWITCH_OFF;
}

bool cFXTapUtility::IsTapDelayLockedToGlobal(eIFXDSPProgType type, UWORD value)
{
    return HasGlobalLockParameter(type) && value != SWITCH_OFF;
}

bool cFXTapUtility::IsTapDelayInBPMMode(eIFXDSPProgType type, UWORD value)
{
    return HasGlobalLockParameter(type) && value != SWITCH_OFF;
}

unsigned cFXTapUtility::MsToSamples(double ms)
{
    if (!(ms >= 0))
    {
        TRACE_ERROR("Invalid delay time: %f ms", ms);
        return 0;
    }
    const double samples = ms * SAMPLES_PER_MS;
    if (samples >= double(UINT_MAX))
    {
        TRACE_ERROR("Invalid delay time: %f ms", ms);
        return UINT_MAX;
    }
    return unsigned(samples);
}

double cFXTapUtility::SamplesToMs(unsigned samples)
{
    return samples / SAMPLES_PER_MS;
}

double cFXTapUtility::BPMToMs(UWORD bpm, eFXTapNote note)
{
    // No tempo has no delay; dividing by it would give infinity.
    if (bpm == 0)
    {
        TRACE_ERROR("Invalid BPM: %d", int(bpm));
        return 0;
    }
    sNoteLength length = {1, 1};
    if (note >= 0 && note < NUMBER_OF_NOTES)
    {
        length = NOTE_LENGTHS[note];
    }
    else
    {
        TRACE_ERROR("Unhandled Note: %d", int(note));
    }
    return MS_PER_MINUTE / bpm * length.mBase * length.mModifier;
}

unsigned cFXTapUtility::BPMToSamples(UWORD bpm, eFXTapNote note)
{
    return unsigned(BPMToMs(bpm, note) * SAMPLES_PER_MS);
}

UWORD cFXTapUtility::MsToBPMQuaterNote(double ms)
{
    if (!(ms > 0))
    {
        TRACE_ERROR("Invalid delay time: %f ms", ms);
        return GLOBAL_BPM_MAX;
    }
    // Limited before it becomes an integer, so very short delays cannot wrap to slow tempos.
    const double bpm = MS_PER_MINUTE / ms;
    if (bpm < GLOBAL_BPM_MIN)
    {
        return GLOBAL_BPM_MIN;
    }
    if (bpm > GLOBAL_BPM_MAX)
    {
        return GLOBAL_BPM_MAX;
    }
    return UWORD(bpm);
}

UWORD cFXTapUtility::SamplesToBPMQuaterNote(unsigned samples)
{
    return MsToBPMQuaterNote(SamplesToMs(samples));
}

cFXTapUtility::eFXTapNote cFXTapUtility::GetMaximumNoteForBPM(UWORD bpm)
{
    for (const sMaximumNote& entry : MAXIMUM_NOTES)
    {
        if (bpm < entry.mBelowBPM)
        {
            return entry.mNote;
        }
    }
    return DOTTED_WHOLE;
}
