#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The pan law (mono into stereo, -4 dB at the centre) and the balance law
// (the halves of a stereo source, 0 dB at the centre) over positions 0 to 74.
// Both are mirror-symmetric: the right gain is the left gain of 74 - position.
class cPanLookup
{
public:
    static constexpr UBYTE HIGHEST_POSITION = 74;
    static constexpr int NUMBER_OF_POSITIONS = HIGHEST_POSITION + 1;

    // A position beyond 74 is traced and leaves both gains as they were.
    static void GetPanGains(GAIN& left, GAIN& right, UBYTE position);
    static void GetBalanceGains(GAIN& left, GAIN& right, UBYTE position);
    // One side of the pan law; the position must be at most 74.
    static GAIN GetPanGain(UBYTE position);

private:
    static void GetGains(const GAIN (&table)[NUMBER_OF_POSITIONS], GAIN& left, GAIN& right, UBYTE position);
};
