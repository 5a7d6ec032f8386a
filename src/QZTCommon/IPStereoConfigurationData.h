#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <cstring>

// One byte per fixed input pair (inputs 2k and 2k + 1): 0 is two mono inputs,
// anything else one stereo input.
struct sIPStereoConfigurationData
{
    static constexpr int NUMBER_OF_INPUT_PAIRS = 64;

    UBYTE mStereo[NUMBER_OF_INPUT_PAIRS] = {};

    bool IsStereo(int pair) const { return pair >= 0 && pair < NUMBER_OF_INPUT_PAIRS && mStereo[pair] != 0; }
    bool operator!=(const sIPStereoConfigurationData& other) const
    {
        return std::memcmp(mStereo, other.mStereo, sizeof(mStereo)) != 0;
    }
    bool operator==(const sIPStereoConfigurationData& other) const { return !(*this != other); }
};
