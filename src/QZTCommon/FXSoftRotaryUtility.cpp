#include "QZTCommon/FXSoftRotaryUtility.h"

namespace
{
enum eFamily
{
    FAMILY_VRB1,
    FAMILY_TWO_TAP_DELAY,
    FAMILY_FLANGER,
    FAMILY_CHORUS,
    FAMILY_DOUBLER,
    FAMILY_SYMPH,
    FAMILY_SUB_HARMONIC_SYNTH,
    FAMILY_GATED_VERB,
    FAMILY_PHASER,
    FAMILY_DE_ESSER,
    FAMILY_VOCAL_SHIFTER,
    FAMILY_PITCH_DOUBLER,
    FAMILY_ROTARY_SPEAKER,
    FAMILY_DYN_EQ4,
    FAMILY_MULTI_BAND_COMP4,
    FAMILY_MULTI_BAND_COMP3,
    FAMILY_TRANSIENT_DESIGNER,
    FAMILY_STEREO_BEAT_DELAY,
    FAMILY_BUCKET_BRIGADE,
    FAMILY_SPACE_ECHO,
    NUMBER_OF_FAMILIES
};

// A rotary either takes the program's own parameter at an index or a type and sub-type;
// type 0 without an index is no assignment.
struct sAssignment
{
    int mOwnIndex;
    SLONG mType;
    SLONG mSubType;
};

constexpr sAssignment NONE = {-1, 0, 0};
constexpr sAssignment Own(int index)
{
    return {index, 0, 0};
}
constexpr sAssignment Type(SLONG type, SLONG subType = 0)
{
    return {-1, type, subType};
}

// In family order.
const sAssignment FAMILY_ASSIGNMENTS[][cFXSoftRotaryUtility::NUMBER_OF_SOFT_ROTARIES] = {
    {Own(0), Own(1), Own(2), Own(3), Own(4), Own(5)},
    {Own(0), Own(1), Own(2), Own(3), Own(8), Own(9)},
    {NONE, Type(39, 16), Type(42), NONE, NONE, NONE},
    {Type(33, 20), Type(39, 17), NONE, Type(36), Type(37), NONE},
    {Type(40, 24), Type(39, 18), NONE, Type(36), Type(37), NONE},
    {Type(33, 29), Type(39, 30), NONE, NONE, NONE, NONE},
    {Type(48), Type(50, 31), Type(50, 32), Type(49), NONE, NONE},
    {Type(60), Type(59), Type(52), Type(54), Type(55), Type(56)},
    {Type(62, 35), Type(42, 33), Type(62, 34), Type(33, 38), Type(63), Type(64)},
    {Type(94, 57), Type(93, 57), Type(95, 57), Type(94, 58), Type(93, 58), Type(95, 58)},
    {Type(81, 55), Type(80, 55), NONE, Type(81, 56), Type(80, 56), NONE},
    {Type(83, 55), Type(80, 55), Type(84, 55), Type(83, 56), Type(80, 56), Type(84, 56)},
    {Type(99), Type(109), NONE, Type(104), Type(102), Type(107)},
    {Type(112, 59), Type(112, 60), Type(112, 61), Type(112, 62), NONE, Type(120)},
    {Type(122, 63), Type(122, 64), Type(122, 65), Type(122, 66), NONE, Type(136)},
    {Type(122, 63), Type(122, 64), Type(122, 66), Type(127), Type(128), Type(136)},
    {Type(138, 67), Type(139, 67), NONE, Type(138, 68), Type(139, 68), NONE},
    {Type(220), Type(221), Type(222), Type(223), Type(218), Type(219)},
    {Type(207), Type(208), Type(205), Type(210), Type(209), Type(204)},
    {Type(228), Type(232), Type(233), Type(229), Type(231), Type(234)},
};

struct sProgramFamily
{
    SLONG mProgram;
    eFamily mFamily;
};

const sProgramFamily PROGRAM_FAMILIES[] = {{2, FAMILY_VRB1},
                                           {3, FAMILY_VRB1},
                                           {4, FAMILY_VRB1},
                                           {5, FAMILY_VRB1},
                                           {6, FAMILY_TWO_TAP_DELAY},
                                           {10, FAMILY_TWO_TAP_DELAY},
                                           {20, FAMILY_TWO_TAP_DELAY},
                                           {7, FAMILY_FLANGER},
                                           {8, FAMILY_CHORUS},
                                           {9, FAMILY_DOUBLER},
                                           {12, FAMILY_SYMPH},
                                           {13, FAMILY_SUB_HARMONIC_SYNTH},
                                           {14, FAMILY_GATED_VERB},
                                           {16, FAMILY_PHASER},
                                           {21, FAMILY_DE_ESSER},
                                           {25, FAMILY_VOCAL_SHIFTER},
                                           {26, FAMILY_PITCH_DOUBLER},
                                           {27, FAMILY_ROTARY_SPEAKER},
                                           {28, FAMILY_DYN_EQ4},
                                           {29, FAMILY_MULTI_BAND_COMP4},
                                           {30, FAMILY_MULTI_BAND_COMP3},
                                           {31, FAMILY_TRANSIENT_DESIGNER},
                                           {35, FAMILY_STEREO_BEAT_DELAY},
                                           {34, FAMILY_BUCKET_BRIGADE},
                                           {36, FAMILY_SPACE_ECHO}};

constexpr sIFXCCParameter NO_ASSIGNMENT = {IFX_PARAM_NULL, IFX_PARAM_NO_SUB_TYPE, FX_PARAMETER_FIXED, 0};
sIFXCCParameter Assign(eFamily family, eIFXDSPProgType type, UBYTE rotary, const sIFXCCParameter& parameter)
{
    static_assert(sizeof(FAMILY_ASSIGNMENTS) / sizeof(FAMILY_ASSIGNMENTS[0]) == NUMBER_OF_FAMILIES,
                  "one row of assignments per family");
    if (rotary >= cFXSoftRotaryUtility::NUMBER_OF_SOFT_ROTARIES)
    {
        return parameter;
    }
    const sAssignment& assignment = FAMILY_ASSIGNMENTS[family][rotary];
    if (assignment.mOwnIndex >= 0)
    {
        return cFXProgramDefine::GetIFXParameter(type, UWORD(assignment.mOwnIndex));
    }
    if (assignment.mType == IFX_PARAM_NULL)
    {
        return parameter;
    }
    return {eIFXDSPParamType(assignment.mType), eIFXDSPParamSubType(assignment.mSubType), FX_PARAMETER_UNSET, 0};
}
} // namespace

sIFXCCParameter cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(eIFXDSPProgType type, UBYTE rotary)
{
    for (const sProgramFamily& entry : PROGRAM_FAMILIES)
    {
        if (entry.mProgram == type)
        {
            return Assign(entry.mFamily, type, rotary, NO_ASSIGNMENT);
        }
    }
    return NO_ASSIGNMENT;
}

sIFXCCParameter cFXSoftRotaryUtility::GetVRB1SoftRotaryIFXParameter(eIFXDSPProgType type, UBYTE rotary,
                                                                    const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_VRB1, type, rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetTwoTapDelaySoftRotaryIFXParameter(eIFXDSPProgType type, UBYTE rotary,
                                                                           const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_TWO_TAP_DELAY, type, rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_FLANGER, eIFXDSPProgType(7), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_CHORUS, eIFXDSPProgType(8), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_DOUBLER, eIFXDSPProgType(9), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_SYMPH, eIFXDSPProgType(12), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary,
                                                                                const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_SUB_HARMONIC_SYNTH, eIFXDSPProgType(13), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_GATED_VERB, eIFXDSPProgType(14), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_PHASER, eIFXDSPProgType(16), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_DE_ESSER, eIFXDSPProgType(21), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary,
                                                                            const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_VOCAL_SHIFTER, eIFXDSPProgType(25), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary,
                                                                            const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_PITCH_DOUBLER, eIFXDSPProgType(26), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary,
                                                                             const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_ROTARY_SPEAKER, eIFXDSPProgType(27), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_DYN_EQ4, eIFXDSPProgType(28), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary,
                                                                              const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_MULTI_BAND_COMP4, eIFXDSPProgType(29), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary,
                                                                              const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_MULTI_BAND_COMP3, eIFXDSPProgType(30), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary,
                                                                                 const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_TRANSIENT_DESIGNER, eIFXDSPProgType(31), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary,
                                                                               const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_STEREO_BEAT_DELAY, eIFXDSPProgType(35), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary,
                                                                             const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_BUCKET_BRIGADE, eIFXDSPProgType(34), rotary, parameter);
}

sIFXCCParameter cFXSoftRotaryUtility::GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& parameter)
{
    return Assign(FAMILY_SPACE_ECHO, eIFXDSPProgType(36), rotary, parameter);
}
