#pragma once

#include "QZTCommon/DynamicsType.h"
#include "TVNet/Core/TVNetTypes.h"

// Parameter points of the eight-band dynamics unit: trim and bypass, a four-band
// multiband compressor and a four-band dynamic EQ.
enum eZareloParamPoint : SLONG
{
    ZARELO_TRIM = 0,
    ZARELO_BYPASS = 59,
    NUMBER_OF_ZARELO_PARAM_POINTS = 60 // also "no point"
};

enum eZareloParamType : SLONG
{
    NUMBER_OF_ZARELO_PARAM_TYPES = 21
};

enum eZareloMBCBandSubType : SLONG
{
    ZARELO_MBC_BAND_0 = 0,
    NUMBER_OF_ZARELO_MBC_BANDS = 4
};

enum eZareloDynEQBandSubType : SLONG
{
    ZARELO_DYN_EQ_BAND_0 = 0,
    NUMBER_OF_ZARELO_DYN_EQ_BANDS = 4
};

struct sZareloParameterType
{
    eZareloParamType mType;
    char mName[12]; // zero-padded, unterminated at 12 characters
    UWORD mMinimum;
    UWORD mMaximum;
    SLONG mFormat; // the display format ids of the effect parameters
};

class cDynamicsProgramDefines
{
public:
    static eZareloParamType GetParamType(eZareloParamPoint point);
    static sZareloParameterType GetParameterType(eZareloParamType type);
    static sZareloParameterType GetParameterTypeForParamPoint(eZareloParamPoint point);
    static UWORD GetDefaultValueForParamPoint(eDynamicsType dynamicsType, eZareloParamPoint point);

    // The band look-ups report points and types without a band; the point look-ups then give "no point".
    static eZareloMBCBandSubType GetMBCBandForParamPoint(eZareloParamPoint point);
    static eZareloParamPoint GetParamPointForMBCBand(eZareloParamType type, eZareloMBCBandSubType band);
    static eZareloDynEQBandSubType GetDynEQBandForParamPoint(eZareloParamPoint point);
    static eZareloParamPoint GetParamPointForDynEQBand(eZareloParamType type, eZareloDynEQBandSubType band);

    static double GetFromOffsetHalved(UWORD value);
    static UWORD GetToOffsetHalved(double value);
    static UWORD RangeLimitValue(int value, UWORD minimum, UWORD maximum);

private:
    static const sZareloParameterType PARAMETER_TYPES[NUMBER_OF_ZARELO_PARAM_TYPES];
};
