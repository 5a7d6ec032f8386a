#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Effect programs and their parameters. Numbers arrive from the network, so every
// type is range-checked before it indexes a table.

enum eIFXDSPProgType : SLONG
{
    IFX_PROG_EMPTY_RACK = 0,
    IFX_PROG_TWO_TAP_DELAY = 6,
    IFX_PROG_TWO_TAP_DELAY_SUB_TS = 10,
    IFX_PROG_STEREO_DELAY = 20,
    IFX_PROG_BUCKET_BRIGADE = 34,
    IFX_PROG_DELAY = 35,
    IFX_PROG_MUTE = 40,
    NUMBER_OF_IFX_PROG_TYPES = 41
};

// The row number of the parameter type table.
enum eIFXDSPParamType : SLONG
{
    IFX_PARAM_NULL = 0,
    NUMBER_OF_IFX_PARAM_TYPES = 238
};

// Tells apart parameters of one type in one program; 0 is none.
enum eIFXDSPParamSubType : SLONG
{
    IFX_PARAM_NO_SUB_TYPE = 0
};

// Display format id, turned into a value format by the effect panels.
enum eIFXDSPParamFormat : SLONG
{
    IFX_FORMAT_NONE = 0,
    IFX_FORMAT_RAW = 1
};

// Mode of a parameter record: a fixed one is held at its value, the others are free;
// the soft rotaries hand out their own assignments unset.
constexpr SLONG FX_PARAMETER_UNSET = 0;
constexpr SLONG FX_PARAMETER_FIXED = 1;
constexpr SLONG FX_PARAMETER_FREE = 2;

constexpr int IFX_PARAMETERS_PER_ROW = 24;
constexpr int IFX_MAX_PARAMETERS = 48;

// Not finished: the effect engine's manager objects ("FX Manager %02d") hold the
// program type and the program's parameters at these network parameters.
constexpr int NUMBER_OF_FX_UNITS = 16;
constexpr UWORD FX_PROGRAM_TYPE_PARAMETER = 0x1000;
constexpr UWORD FX_FIRST_PROGRAM_PARAMETER = 0x1002;

struct sIFXDSPParameterType
{
    eIFXDSPParamType mType;
    char mName[12]; // zero-padded, unterminated at 12 characters
    UWORD mMinimum;
    UWORD mMaximum;
    eIFXDSPParamFormat mFormat;
};

struct sIFXCCParameter
{
    eIFXDSPParamType mType;
    eIFXDSPParamSubType mSubType;
    SLONG mMode;
    SLONG mValue;
};

struct sIFXDSPProgramType
{
    eIFXDSPProgType mType;
    char mName[20];
    ULONG mDSPCode;
    ULONG mDSPConfig;
    sIFXCCParameter mParameters[IFX_PARAMETERS_PER_ROW];
};
static_assert(sizeof(sIFXDSPProgramType) == 416, "program rows are stored in this size");

// Parameters 24 to 47 of a program; all empty for most programs.
struct sIFXCCExtensionParameters
{
    sIFXCCParameter mParameters[IFX_PARAMETERS_PER_ROW];
};
sIFXCCExtensionParameters GetFXV3Params(eIFXDSPProgType type);

class cFXProgramDefine
{
public:
    static sIFXDSPProgramType GetFXProgramType(eIFXDSPProgType type);
    static ULONG GetDSPCode(eIFXDSPProgType type);
    static ULONG GetDSPConfig(eIFXDSPProgType type);
    // Index 0 to 47; any larger index gives an all-zero record.
    static sIFXCCParameter GetIFXParameter(eIFXDSPProgType type, UWORD index);

    static sIFXDSPParameterType GetParameterType(eIFXDSPParamType type);
    static sIFXDSPParameterType GetParameterType(const sIFXCCParameter& parameter);
    static sIFXDSPParameterType GetParameterType(eIFXDSPProgType type, UWORD index);
    static bool IsPrecisionControl(eIFXDSPParamType type);
    static bool IsPrecisionControl(const sIFXCCParameter& parameter);
    static bool IsPrecisionControl(eIFXDSPProgType type, UWORD index);

    static bool HasParameterIndex(eIFXDSPProgType type, eIFXDSPParamType parameterType, eIFXDSPParamSubType subType);
    // The first match; reports and gives 0 when the program has no such parameter.
    static UBYTE GetParameterIndex(eIFXDSPProgType type, eIFXDSPParamType parameterType, eIFXDSPParamSubType subType);

    // The maximum is tested first, so a minimum above the maximum still gives one of the two.
    static UWORD RangeLimitValue(int value, UWORD minimum, UWORD maximum);
    static double GetFromOffsetHalved(UWORD value);

private:
    static const sIFXDSPParameterType PARAMETER_TYPES[NUMBER_OF_IFX_PARAM_TYPES];
};
