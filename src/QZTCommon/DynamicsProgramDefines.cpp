#include "QZTCommon/DynamicsProgramDefines.h"

#include "QZTCommon/FXProgramDefine.h"

#include "TVNet/Core/Trace.h"

#include <cmath>

const sZareloParameterType cDynamicsProgramDefines::PARAMETER_TYPES[NUMBER_OF_ZARELO_PARAM_TYPES] = {
    {eZareloParamType(0), "Zarelo Trim", 0x7F88, 0x8078, 10}, {eZareloParamType(1), "Threshold", 0x7A40, 0x8240, 9},
    {eZareloParamType(2), "Attack", 0x39A7, 0x7F79, 14},      {eZareloParamType(3), "Release", 0x6D5C, 0x92A5, 14},
    {eZareloParamType(4), "Gain", 0x7FC4, 0x80B4, 10},        {eZareloParamType(5), "Ratio", 0x8000, 0x8340, 4},
    {eZareloParamType(6), "Freq 1", 0x29CB, 0xDA71, 15},      {eZareloParamType(7), "Freq 2", 0x29CB, 0xDA71, 15},
    {eZareloParamType(8), "Freq 3", 0x29CB, 0xDA71, 15},      {eZareloParamType(9), "Slope", 0x8000, 0x8020, 4},
    {eZareloParamType(10), "Type", 0x8000, 0x8050, 4},        {eZareloParamType(11), "Soft Knee", 0x8000, 0x8010, 4},
    {eZareloParamType(12), "Band In", 0x8000, 0x8010, 4},     {eZareloParamType(13), "Width", 0x8000, 0x8200, 4},
    {eZareloParamType(14), "Frequency", 0x3BCB, 0xDA71, 15},  {eZareloParamType(15), "Cut/Boost", 0, 108, 1},
    {eZareloParamType(16), "Threshold", 0x79C0, 0x8240, 9},   {eZareloParamType(17), "Above/Below", 0x8000, 0x8010, 4},
    {eZareloParamType(18), "Release", 0x8000, 0x8010, 4},     {eZareloParamType(19), "Band In", 0x8000, 0x8010, 4},
    {eZareloParamType(20), "Bypass", 0x8000, 0x8010, 4}};

namespace
{
constexpr UWORD NEUTRAL_WORD = 0x8000;

enum eSection
{
    UNBANDED,
    MBC, // multiband compressor
    DYN_EQ
};

// Defaults for dynamics types 0 and 1, and for any other type (which is reported
// where the first two differ).
struct sPoint
{
    SLONG mType;
    eSection mSection;
    SLONG mBand;
    UWORD mDefaults[3];
};

constexpr sPoint Point(SLONG type, eSection section, SLONG band, UWORD defaultValue)
{
    return {type, section, band, {defaultValue, defaultValue, defaultValue}};
}
constexpr sPoint ByDynamicsType(SLONG type, eSection section, SLONG band, UWORD type0, UWORD type1, UWORD other)
{
    return {type, section, band, {type0, type1, other}};
}

const sPoint POINTS[NUMBER_OF_ZARELO_PARAM_POINTS] = {Point(0, UNBANDED, 0, 0x8000),
                                                      Point(1, MBC, 0, 0x8000),
                                                      Point(1, MBC, 1, 0x8000),
                                                      Point(1, MBC, 2, 0x8000),
                                                      Point(1, MBC, 3, 0x8000),
                                                      Point(12, MBC, 0, 0x8010),
                                                      Point(12, MBC, 1, 0x8010),
                                                      ByDynamicsType(12, MBC, 2, 0x8010, 0x8000, 0x8000),
                                                      Point(12, MBC, 3, 0x8010),
                                                      Point(4, MBC, 0, 0x8000),
                                                      Point(4, MBC, 1, 0x8000),
                                                      Point(4, MBC, 2, 0x8000),
                                                      Point(4, MBC, 3, 0x8000),
                                                      Point(5, MBC, 0, 0x81A0),
                                                      Point(5, MBC, 1, 0x81A0),
                                                      Point(5, MBC, 2, 0x81A0),
                                                      Point(5, MBC, 3, 0x81A0),
                                                      ByDynamicsType(6, UNBANDED, 0, 0x29CB, 0x5396, 0x29CB),
                                                      ByDynamicsType(7, UNBANDED, 0, 0x74B1, 0x7D62, 0x74B1),
                                                      ByDynamicsType(8, UNBANDED, 0, 0xBDE9, 0xA72E, 0xBDE9),
                                                      ByDynamicsType(9, UNBANDED, 0, 0x8020, 0x8000, 0x8020),
                                                      Point(10, UNBANDED, 0, 0x8020),
                                                      Point(11, UNBANDED, 0, 0x8000),
                                                      Point(2, MBC, 0, 0x5616),
                                                      Point(2, MBC, 1, 0x5616),
                                                      Point(2, MBC, 2, 0x5616),
                                                      Point(2, MBC, 3, 0x5616),
                                                      Point(3, MBC, 0, 0x745E),
                                                      Point(3, MBC, 1, 0x745E),
                                                      Point(3, MBC, 2, 0x745E),
                                                      Point(3, MBC, 3, 0x745E),
                                                      Point(13, DYN_EQ, 0, 0x8100),
                                                      Point(13, DYN_EQ, 1, 0x8100),
                                                      Point(13, DYN_EQ, 2, 0x8100),
                                                      Point(13, DYN_EQ, 3, 0x8100),
                                                      Point(14, DYN_EQ, 0, 0x3BCB),
                                                      Point(14, DYN_EQ, 1, 0x6E53),
                                                      Point(14, DYN_EQ, 2, 0xA162),
                                                      Point(14, DYN_EQ, 3, 0xDA71),
                                                      Point(15, DYN_EQ, 0, 54),
                                                      Point(15, DYN_EQ, 1, 54),
                                                      Point(15, DYN_EQ, 2, 54),
                                                      Point(15, DYN_EQ, 3, 54),
                                                      Point(16, DYN_EQ, 0, 0x7E00),
                                                      Point(16, DYN_EQ, 1, 0x7E00),
                                                      Point(16, DYN_EQ, 2, 0x7E00),
                                                      Point(16, DYN_EQ, 3, 0x7E00),
                                                      Point(17, DYN_EQ, 0, 0x8000),
                                                      Point(17, DYN_EQ, 1, 0x8000),
                                                      Point(17, DYN_EQ, 2, 0x8000),
                                                      Point(17, DYN_EQ, 3, 0x8000),
                                                      Point(18, DYN_EQ, 0, 0x8000),
                                                      Point(18, DYN_EQ, 1, 0x8000),
                                                      Point(18, DYN_EQ, 2, 0x8000),
                                                      Point(18, DYN_EQ, 3, 0x8000),
                                                      Point(19, DYN_EQ, 0, 0x8010),
                                                      Point(19, DYN_EQ, 1, 0x8010),
                                                      Point(19, DYN_EQ, 2, 0x8010),
                                                      Point(19, DYN_EQ, 3, 0x8010),
                                                      Point(20, UNBANDED, 0, 0x8000)};

// Points above the table have no row; they are reported instead of read.
const sPoint* FindPoint(eZareloParamPoint point)
{
    if (point < 0 || point >= NUMBER_OF_ZARELO_PARAM_POINTS)
    {
        TRACE_ERROR("Unhandled Param: %d, it is not a parameter point", int(point));
        return nullptr;
    }
    return &POINTS[point];
}

SLONG BandOfPoint(eZareloParamPoint point, eSection section)
{
    const sPoint* row = FindPoint(point);
    if (row == nullptr)
    {
        return 0;
    }
    if (row->mSection != section)
    {
        TRACE_ERROR("Unhandled Param: %d, it does not have a sub band", int(point));
        return 0;
    }
    return row->mBand;
}

eZareloParamPoint PointOfBand(SLONG type, SLONG band, eSection section)
{
    bool typeHasBands = false;
    for (int point = 0; point < NUMBER_OF_ZARELO_PARAM_POINTS; ++point)
    {
        if (POINTS[point].mType == type && POINTS[point].mSection == section)
        {
            typeHasBands = true;
            if (POINTS[point].mBand == band)
            {
                return eZareloParamPoint(point);
            }
        }
    }
    if (typeHasBands)
    {
        TRACE_ERROR("Unhandled band: %d", int(band));
    }
    else
    {
        TRACE_ERROR("Unhandled ParamType: %d, it does not have a sub band", int(type));
    }
    return NUMBER_OF_ZARELO_PARAM_POINTS;
}
} // namespace

eZareloParamType cDynamicsProgramDefines::GetParamType(eZareloParamPoint point)
{
    const sPoint* row = FindPoint(point);
    return eZareloParamType(row != nullptr ? row->mType : 0);
}

sZareloParameterType cDynamicsProgramDefines::GetParameterType(eZareloParamType type)
{
    if (type < 0 || type >= NUMBER_OF_ZARELO_PARAM_TYPES)
    {
        TRACE_ERROR("Unhandled ParamType: %d", int(type));
        return sZareloParameterType{};
    }
    return PARAMETER_TYPES[type];
}

sZareloParameterType cDynamicsProgramDefines::GetParameterTypeForParamPoint(eZareloParamPoint point)
{
    const sPoint* row = FindPoint(point);
    return row != nullptr ? PARAMETER_TYPES[row->mType] : sZareloParameterType{};
}

UWORD cDynamicsProgramDefines::GetDefaultValueForParamPoint(eDynamicsType dynamicsType, eZareloParamPoint point)
{
    const sPoint* row = FindPoint(point);
    if (row == nullptr)
    {
        return NEUTRAL_WORD;
    }
    if (dynamicsType == DYNAMICS_TYPE_0 || dynamicsType == DYNAMICS_TYPE_1)
    {
        return row->mDefaults[dynamicsType];
    }
    if (row->mDefaults[DYNAMICS_TYPE_0] != row->mDefaults[DYNAMICS_TYPE_1])
    {
        TRACE_ERROR("Unhandled DynamicsType: %d", int(dynamicsType));
    }
    return row->mDefaults[2];
}

eZareloMBCBandSubType cDynamicsProgramDefines::GetMBCBandForParamPoint(eZareloParamPoint point)
{
    return eZareloMBCBandSubType(BandOfPoint(point, MBC));
}

eZareloParamPoint cDynamicsProgramDefines::GetParamPointForMBCBand(eZareloParamType type, eZareloMBCBandSubType band)
{
    return PointOfBand(type, band, MBC);
}

eZareloDynEQBandSubType cDynamicsProgramDefines::GetDynEQBandForParamPoint(eZareloParamPoint point)
{
    return eZareloDynEQBandSubType(BandOfPoint(point, DYN_EQ));
}

eZareloParamPoint cDynamicsProgramDefines::GetParamPointForDynEQBand(eZareloParamType type,
                                                                     eZareloDynEQBandSubType band)
{
    return PointOfBand(type, band, DYN_EQ);
}

double cDynamicsProgramDefines::GetFromOffsetHalved(UWORD value)
{
    return cFXProgramDefine::GetFromOffsetHalved(value);
}

UWORD cDynamicsProgramDefines::GetToOffsetHalved(double value)
{
    const double word = std::trunc(value * 32 + 32768);
    // Beyond the word's range (or not a number) it would wrap to an unrelated value.
    if (!(word >= 0 && word <= 0xFFFF))
    {
        TRACE_ERROR("Value out of range: %f", value);
        return word > 0xFFFF ? 0xFFFF : 0;
    }
    return UWORD(word);
}

UWORD cDynamicsProgramDefines::RangeLimitValue(int value, UWORD minimum, UWORD maximum)
{
    return cFXProgramDefine::RangeLimitValue(value, minimum, maximum);
}
