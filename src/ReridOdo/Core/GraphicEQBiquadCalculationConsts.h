#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <vector>

// The per-band design constants of the graphic EQ's bells at 96 kHz, computed
// once at start-up and shared read-only by every unit.
struct sGraphicEQBiquadCalculationConsts
{
    static constexpr int NUMBER_OF_FREQUENCIES = 28;

    explicit sGraphicEQBiquadCalculationConsts(UBYTE numberOfBands);

    // Constant-Q, non-constant-Q and hybrid width terms, the angular centre
    // frequency and the bilinear-transform constant.
    std::vector<double> mConstQWidth;
    std::vector<double> mNonConstQWidth;
    std::vector<double> mHybridWidth;
    std::vector<double> mOmega;
    std::vector<double> mK;

    static const double CENTRE_FREQUENCIES[NUMBER_OF_FREQUENCIES];
};

extern const sGraphicEQBiquadCalculationConsts* g28BandGraphicEQBiquadCalculationConsts;
