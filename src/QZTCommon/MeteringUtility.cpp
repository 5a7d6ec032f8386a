#include "QZTCommon/MeteringUtility.h"

#include "QZTCommon/MeteringRepeaterBase.h"
#include "TVNet/Core/Trace.h"

namespace
{
using cRepeater = cMeteringRepeaterBase;

bool IsIn(eMeterType type, eMeterType first, eMeterType last)
{
    return type >= first && type <= last;
}

// The effect meters are read per unit side: unit = slot / 2, right side odd.
UWORD FXUnit(int first, int unit, int side, int rightOffset)
{
    return UWORD(first + cRepeater::FX_VALUES_PER_UNIT * unit + rightOffset * side);
}

UWORD FXOutput(int first, int unit, int side, int rightOffset)
{
    return UWORD(first + cRepeater::FX_OUTPUTS_PER_UNIT * unit + rightOffset * side);
}
} // namespace

UWORD cMeteringUtility::GetParamPoint(const sMeterPoint& point)
{
    return point.mMeterType == METER_TYPE_NONE ? 0 : GetParamPoint(point.mMeterType, point.mTypeNumber);
}

UWORD cMeteringUtility::GetParamPoint(eMeterType type, UBYTE number)
{
    const UBYTE maximum = GetMaxNumberWithinType(type);
    if (number >= maximum)
    {
        TRACE_ERROR("TypeNumber out of range, eMeterType:%d,  TypeNumber:%d,  Max:%d", int(type), number, maximum);
        number = 0;
    }
    if (IsIn(type, METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR, METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION))
    {
        return GetInputParamPoint(type, UBYTE(number % cRepeater::NUMBER_OF_INPUTS));
    }
    if (IsIn(type, METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR, METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION))
    {
        return GetMixParamPoint(type, number);
    }
    if (IsIn(type, METER_TYPE_MONITOR_PROCESSING_4, METER_TYPE_SIGNAL_GENERATOR) ||
        type == METER_TYPE_MONITOR_PROCESSING_2 || type == METER_TYPE_PAFL_LEFT || type == METER_TYPE_PAFL_RIGHT)
    {
        return GetMonitorProcParamPoint(type, number);
    }
    if (IsIn(type, METER_TYPE_DYNAMICS_1_VALUE_0, METER_TYPE_DYNAMICS_2_VALUE_7))
    {
        return GetDynamcisParamPoint(type, number);
    }
    const int unit = number / 2;
    const int side = number % 2;
    switch (type)
    {
    case METER_TYPE_FX_UNIT_KIND_1:
        return FXUnit(cRepeater::P_FX_UNIT, unit, side, 3);
    case METER_TYPE_FX_UNIT_KIND_2:
        return FXUnit(cRepeater::P_FX_UNIT + 1, unit, side, 3);
    case METER_TYPE_FX_UNIT_KIND_3:
        return FXUnit(cRepeater::P_FX_UNIT + 2, unit, side, 3);
    case METER_TYPE_FX_UNIT_KIND_4:
        return FXUnit(cRepeater::P_FX_UNIT + 6, unit, side, 2);
    case METER_TYPE_FX_UNIT_KIND_5:
        return FXUnit(cRepeater::P_FX_UNIT + 7, unit, side, 2);
    case METER_TYPE_FX_UNIT_KIND_6:
        return FXUnit(cRepeater::P_FX_UNIT + 10, unit, side, 2);
    case METER_TYPE_FX_UNIT_KIND_7:
        return FXUnit(cRepeater::P_FX_UNIT + 11, unit, side, 2);
    case METER_TYPE_FX_UNIT_SILENT:
        return FXUnit(cRepeater::P_FX_UNIT + 14, unit, side, 1);
    case METER_TYPE_FX_OUTPUT_1:
        return FXOutput(cRepeater::P_FX_OUTPUT, unit, side, 2);
    case METER_TYPE_FX_OUTPUT_2:
        return FXOutput(cRepeater::P_FX_OUTPUT + 1, unit, side, 2);
    default:
        break;
    }
    if (IsIn(type, METER_TYPE_FX_OUTPUT_3, METER_TYPE_FX_OUTPUT_10))
    {
        return FXOutput(cRepeater::P_FX_OUTPUT + 4 + (type - METER_TYPE_FX_OUTPUT_3), unit, side, 8);
    }
    TRACE_ERROR("Unhandled eMeterType:%d, TypeNumber:%d", int(type), number);
    return 0;
}

UBYTE cMeteringUtility::GetMaxNumberWithinType(eMeterType type)
{
    if (IsIn(type, METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR, METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION))
    {
        return 128;
    }
    if (IsIn(type, METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR, METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION))
    {
        return 64;
    }
    if (IsIn(type, METER_TYPE_MONITOR_PROCESSING_4, METER_TYPE_PAFL_CHANNEL))
    {
        return 10;
    }
    if (IsIn(type, METER_TYPE_TALKBACK, METER_TYPE_SIGNAL_GENERATOR) || type == METER_TYPE_MONITOR_PROCESSING_2 ||
        type == METER_TYPE_PAFL_LEFT || type == METER_TYPE_PAFL_RIGHT)
    {
        return 8;
    }
    if (IsIn(type, METER_TYPE_FX_UNIT_KIND_1, METER_TYPE_FX_OUTPUT_10))
    {
        return 16;
    }
    if (IsIn(type, METER_TYPE_DYNAMICS_1_VALUE_0, METER_TYPE_DYNAMICS_2_VALUE_7))
    {
        return 64;
    }
    return 0;
}

UWORD cMeteringUtility::GetInputParamPoint(eMeterType type, UBYTE input)
{
    switch (type)
    {
    case METER_TYPE_INPUT_POST_PREAMP:
        return cRepeater::InputParameter(0, input);
    case METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR:
        return cRepeater::InputParameter(1, input);
    case METER_TYPE_INPUT_POST_PEQ:
        return cRepeater::InputParameter(2, input);
    case METER_TYPE_INPUT_POST_COMPRESSOR:
        return cRepeater::InputParameter(3, input);
    case METER_TYPE_INPUT_POST_DELAY:
        return cRepeater::InputParameter(4, input);
    case METER_TYPE_INPUT_POST_GATE_SIDECHAIN:
    case METER_TYPE_INPUT_POST_COMPRESSOR_SIDECHAIN:
    case METER_TYPE_INPUT_GATE_GAIN_REDUCTION:
    case METER_TYPE_INPUT_COMPRESSOR_GAIN_REDUCTION:
        return cRepeater::Input2Parameter(type - METER_TYPE_INPUT_POST_GATE_SIDECHAIN, input);
    default:
        TRACE_ERROR("Unhandled eMeterType:%d, InputChannel:%d", int(type), input);
        return 0;
    }
}

UWORD cMeteringUtility::GetMixParamPoint(eMeterType type, UBYTE mix)
{
    if (!IsIn(type, METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR, METER_TYPE_MIX_COMPRESSOR_GAIN_REDUCTION))
    {
        TRACE_ERROR("Unhandled eMeterType:%d, MixNumber:%d", int(type), mix);
        return 0;
    }
    return cRepeater::MixParameter(type - METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR, mix);
}

UWORD cMeteringUtility::GetMonitorProcParamPoint(eMeterType type, UBYTE monitor)
{
    int value = 0;
    switch (type)
    {
    case METER_TYPE_SIGNAL_GENERATOR:
        value = 0;
        break;
    case METER_TYPE_TALKBACK:
        value = 1;
        break;
    case METER_TYPE_MONITOR_PROCESSING_2:
        value = 2;
        break;
    case METER_TYPE_PAFL_CHANNEL:
        value = 3;
        break;
    case METER_TYPE_MONITOR_PROCESSING_4:
        value = 4;
        break;
    case METER_TYPE_MONITOR_PROCESSING_5:
        value = 5;
        break;
    case METER_TYPE_PAFL_LEFT:
        value = 6;
        break;
    case METER_TYPE_PAFL_RIGHT:
        value = 7;
        break;
    default:
        TRACE_ERROR("Unhandled eMeterType:%d, MonitorNumber:%d", int(type), monitor);
        return 0;
    }
    return cRepeater::MonitorProcessingParameter(value, monitor);
}

UWORD cMeteringUtility::GetDynamcisParamPoint(eMeterType type, UBYTE unit)
{
    if (IsIn(type, METER_TYPE_DYNAMICS_1_VALUE_0, METER_TYPE_DYNAMICS_1_VALUE_9))
    {
        return cRepeater::Dynamics1Parameter(type - METER_TYPE_DYNAMICS_1_VALUE_0, unit);
    }
    if (IsIn(type, METER_TYPE_DYNAMICS_2_VALUE_0, METER_TYPE_DYNAMICS_2_VALUE_7))
    {
        return cRepeater::Dynamics2Parameter(type - METER_TYPE_DYNAMICS_2_VALUE_0, unit);
    }
    TRACE_ERROR("Unhandled eMeterType:%d, DynamicsUnit:%d", int(type), unit);
    return 0;
}

UWORD cMeteringUtility::GetFXUnitParamPoint(UBYTE rightOffset, UBYTE index, UBYTE slot)
{
    return FXUnit(cRepeater::P_FX_UNIT + index, slot / 2, slot % 2, rightOffset);
}

UWORD cMeteringUtility::GetFXUnitOutputParamPoint(UBYTE rightOffset, UBYTE index, UBYTE slot)
{
    return FXOutput(cRepeater::P_FX_OUTPUT + index, slot / 2, slot % 2, rightOffset);
}
