#pragma once

#include "TVNet/Core/TVNetTypes.h"

enum eGateType
{
    GATE_TYPE_GATE = 0,
    GATE_TYPE_DUCKER = 1,
    GATE_TYPE_DUAL_EXPANDER = 2,
    GATE_TYPE_SOURCE_EXPANDER = 3,
    NUMBER_OF_GATE_TYPES = 4
};

// The ranges an expander's thresholds must keep: both stay within -72 dB to
// +12 dB, a dual expander keeps its two thresholds a minimum distance apart,
// and a source expander keeps its derived lower level at or above -72 dB.
class cGateExpanderLimits
{
public:
    static constexpr SWORD LOWEST_THRESHOLD = -18432;
    static constexpr SWORD HIGHEST_THRESHOLD = 3072;
    static constexpr SWORD LOWEST_SOURCE_EXPANDER_THRESHOLD = -14336;
    // 16 dB: the source expander's lower level sits this far below its threshold.
    static constexpr SWORD SOURCE_EXPANDER_LOWER_THRESHOLD_OFFSET = 4096;
    static SWORD EXPANDER_THRESHOLD_MIN_DISTANCE;

    // Returns whether it changed a value.
    static bool ValidateThresholdValues(eGateType type, SWORD& upper, SWORD& lower);
    // Returns whether upper was clamped; lower follows it down when too close.
    static bool ChangeUpperThresholdForDualExpanderAndForceToRange(SWORD& upper, SWORD& lower);
    // Returns whether lower was clamped; upper follows it up when too close.
    static bool ChangeLowerThresholdForDualExpanderAndForceToRange(SWORD& upper, SWORD& lower);
};
