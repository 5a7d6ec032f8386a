#include "QZTCommon/MeterType.h"

#include "TVNet/Core/Trace.h"

namespace
{
constexpr eMeterType DYNAMICS_2_VALUE_6 = eMeterType(METER_TYPE_DYNAMICS_2_VALUE_0 + 6);

struct sRHSRule
{
    eMeterType mLeft;
    eMeterType mRight;
    // The right leg is the next number of the same type rather than the same
    // number of a partner type.
    bool mNextNumber;
};

constexpr sRHSRule RHS_RULES[] = {
    {METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR, METER_TYPE_INPUT_POST_DIGITAL_ATTENUATOR, true},
    {METER_TYPE_INPUT_POST_PREAMP, METER_TYPE_INPUT_POST_PREAMP, true},
    {METER_TYPE_INPUT_POST_PEQ, METER_TYPE_INPUT_POST_PEQ, true},
    {METER_TYPE_INPUT_POST_COMPRESSOR, METER_TYPE_INPUT_POST_COMPRESSOR, true},
    {METER_TYPE_INPUT_POST_DELAY, METER_TYPE_INPUT_POST_DELAY, true},
    {METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR, METER_TYPE_MIX_POST_DIGITAL_ATTENUATOR, true},
    {METER_TYPE_MIX_POST_MIX_MATRIX, METER_TYPE_MIX_POST_MIX_MATRIX, true},
    {METER_TYPE_MIX_POST_PEQ, METER_TYPE_MIX_POST_PEQ, true},
    {METER_TYPE_MIX_POST_GEQ, METER_TYPE_MIX_POST_GEQ, true},
    {METER_TYPE_MIX_POST_COMPRESSOR, METER_TYPE_MIX_POST_COMPRESSOR, true},
    {METER_TYPE_MIX_POST_FADER_AND_MUTE, METER_TYPE_MIX_POST_FADER_AND_MUTE, true},
    {METER_TYPE_MIX_POST_INSERT, METER_TYPE_MIX_POST_INSERT, true},
    {METER_TYPE_MONITOR_PROCESSING_4, METER_TYPE_MONITOR_PROCESSING_5, false},
    {METER_TYPE_FX_UNIT_KIND_1, METER_TYPE_FX_UNIT_KIND_2, false},
    {METER_TYPE_FX_UNIT_KIND_3, METER_TYPE_FX_UNIT_KIND_2, false},
    {METER_TYPE_FX_UNIT_KIND_4, METER_TYPE_FX_UNIT_KIND_5, false},
    {METER_TYPE_FX_OUTPUT_1, METER_TYPE_FX_OUTPUT_2, false},
    {METER_TYPE_FX_UNIT_KIND_6, METER_TYPE_FX_UNIT_KIND_7, false},
    {DYNAMICS_2_VALUE_6, DYNAMICS_2_VALUE_6, true},
    {METER_TYPE_DYNAMICS_2_VALUE_7, METER_TYPE_DYNAMICS_2_VALUE_7, true},
    {METER_TYPE_PAFL_LEFT, METER_TYPE_PAFL_RIGHT, false},
};

const sRHSRule* FindRule(eMeterType type)
{
    for (const sRHSRule& rule : RHS_RULES)
    {
        if (rule.mLeft == type)
        {
            return &rule;
        }
    }
    return nullptr;
}
} // namespace

bool sMeterPoint::HasRHSMeterPoint(eMeterType type)
{
    return FindRule(type) != nullptr;
}

sMeterPoint sMeterPoint::GetRHSMeterPoint() const
{
    const sRHSRule* rule = FindRule(mMeterType);
    if (rule == nullptr)
    {
        TRACE_ERROR("Cant create a RHS Meter point for eMeterType:%d,  TypeNumber:%d", int(mMeterType), mTypeNumber);
        return sMeterPoint();
    }
    sMeterPoint right;
    right.mMeterType = rule->mRight;
    right.mTypeNumber = rule->mNextNumber ? UBYTE(mTypeNumber + 1) : mTypeNumber;
    return right;
}
