#pragma once

#include "Common/Misc/NonLinearLookup.h"

// Input gain (threshold) of the Mighty model, -36 dB to +18 dB; positions 84 and 85 share -0.3 dB
// as on the modelled knob.
class cMightyCompInGainLookup : public cNonLinearLookup
{
public:
    static constexpr int NUMBER_OF_POSITIONS = 121;
    static const UWORD TABLE[NUMBER_OF_POSITIONS];

    cMightyCompInGainLookup() : cNonLinearLookup(TABLE, NUMBER_OF_POSITIONS - 1) {}
};

// The one instance every compressor screen binds its rotary to.
extern const cMightyCompInGainLookup MIGHTY_COMP_IN_GAIN_LOOKUP;
