#pragma once

#include "TVNet/Core/TVNetTypes.h"

// One analyser's raw levels of one meter frame: its four signal meters, then
// the 61 bands.
struct sRTAMeterDataRaw
{
    static constexpr int NUMBER_OF_SIGNAL_LEVELS = 4;
    static constexpr int NUMBER_OF_BANDS = 61;
    static constexpr int NUMBER_OF_LEVELS = NUMBER_OF_SIGNAL_LEVELS + NUMBER_OF_BANDS;

    GAIN GetSignalLevel() const { return mLevels[0]; }
    // band 0 to NUMBER_OF_BANDS - 1.
    GAIN GetBandLevel(int band) const { return mLevels[NUMBER_OF_SIGNAL_LEVELS + band]; }

    GAIN mLevels[NUMBER_OF_LEVELS];
};
