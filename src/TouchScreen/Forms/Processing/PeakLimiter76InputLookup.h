#pragma once

#include "Common/Misc/NonLinearLookup.h"

// Input gain of the Amp76 model, -40 dB to +18 dB; positions 62 and 63 share -0.4 dB as on the modelled knob.
class cPeakLimiter76InputLookup : public cNonLinearLookup
{
public:
    static constexpr int NUMBER_OF_POSITIONS = 127;
    static const UWORD TABLE[NUMBER_OF_POSITIONS];

    cPeakLimiter76InputLookup() : cNonLinearLookup(TABLE, NUMBER_OF_POSITIONS - 1) {}
};

// The one instance every compressor screen binds its rotary to.
extern const cPeakLimiter76InputLookup PEAK_LIMITER_76_INPUT_LOOKUP;
