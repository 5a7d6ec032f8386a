#include "ReridOdo/Core/GateExpanderLimits.h"

#include "TVNet/Core/Trace.h"

SWORD cGateExpanderLimits::EXPANDER_THRESHOLD_MIN_DISTANCE = 556;

namespace
{
// Returns whether the value had to move.
bool Clamp(SWORD& value, int lowest, int highest)
{
    const SWORD before = value;
    if (value < lowest)
    {
        value = SWORD(lowest);
    }
    else if (value > highest)
    {
        value = SWORD(highest);
    }
    return value != before;
}
} // namespace

bool cGateExpanderLimits::ValidateThresholdValues(eGateType type, SWORD& upper, SWORD& lower)
{
    switch (type)
    {
    case GATE_TYPE_GATE:
    case GATE_TYPE_DUCKER:
        return false;
    case GATE_TYPE_DUAL_EXPANDER:
    {
        const int distance = EXPANDER_THRESHOLD_MIN_DISTANCE;
        if (upper < LOWEST_THRESHOLD + distance)
        {
            // A lower threshold in range keeps its place and the upper sits above it.
            if (lower >= LOWEST_THRESHOLD && lower <= HIGHEST_THRESHOLD - distance)
            {
                upper = SWORD(lower + distance);
            }
            else
            {
                lower = LOWEST_THRESHOLD;
                upper = SWORD(LOWEST_THRESHOLD + distance);
            }
            return true;
        }
        bool changed = Clamp(upper, LOWEST_THRESHOLD + distance, HIGHEST_THRESHOLD);
        changed = Clamp(lower, LOWEST_THRESHOLD, HIGHEST_THRESHOLD - distance) || changed;
        if (upper - lower < distance)
        {
            lower = SWORD(upper - distance);
            changed = true;
        }
        return changed;
    }
    case GATE_TYPE_SOURCE_EXPANDER:
        return Clamp(upper, LOWEST_SOURCE_EXPANDER_THRESHOLD, HIGHEST_THRESHOLD);
    default:
        TRACE_ERROR("Unhandled gate type! %d", int(type));
        return false;
    }
}

bool cGateExpanderLimits::ChangeUpperThresholdForDualExpanderAndForceToRange(SWORD& upper, SWORD& lower)
{
    const bool clamped = Clamp(upper, LOWEST_THRESHOLD + EXPANDER_THRESHOLD_MIN_DISTANCE, HIGHEST_THRESHOLD);
    if (lower > upper - EXPANDER_THRESHOLD_MIN_DISTANCE)
    {
        lower = SWORD(upper - EXPANDER_THRESHOLD_MIN_DISTANCE);
    }
    return clamped;
}

bool cGateExpanderLimits::ChangeLowerThresholdForDualExpanderAndForceToRange(SWORD& upper, SWORD& lower)
{
    const bool clamped = Clamp(lower, LOWEST_THRESHOLD, HIGHEST_THRESHOLD - EXPANDER_THRESHOLD_MIN_DISTANCE);
    if (upper < lower + EXPANDER_THRESHOLD_MIN_DISTANCE)
    {
        upper = SWORD(lower + EXPANDER_THRESHOLD_MIN_DISTANCE);
    }
    return clamped;
}
