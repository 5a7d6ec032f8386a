#pragma once

#include "Common/Misc/NonLinearLookup.h"

// The fader law: 256 positions from off (index 0) to +10 dB (index 255), with
// 0 dB at index 196. Faders that stop at 0 dB use 196 as the last index.
class cFaderLookup : public cNonLinearLookup
{
public:
    static constexpr int NUMBER_OF_FADER_POSITIONS = 256;
    static const UWORD FADER_LAW[NUMBER_OF_FADER_POSITIONS];

    explicit cFaderLookup(UBYTE lastIndex) : cNonLinearLookup(FADER_LAW, lastIndex) {}
};
