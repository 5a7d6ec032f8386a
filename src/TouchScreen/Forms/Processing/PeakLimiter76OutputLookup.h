#pragma once

#include "Common/Misc/NonLinearLookup.h"

// Output gain of the Amp76 model, -80 dB to +18 dB; positions 62 and 63 share -0.5 dB as on the modelled knob.
class cPeakLimiter76OutputLookup : public cNonLinearLookup
{
public:
    static constexpr int NUMBER_OF_POSITIONS = 127;
    static const UWORD TABLE[NUMBER_OF_POSITIONS];

    cPeakLimiter76OutputLookup() : cNonLinearLookup(TABLE, NUMBER_OF_POSITIONS - 1) {}
};

// The one instance every compressor screen binds its rotary to.
extern const cPeakLimiter76OutputLookup PEAK_LIMITER_76_OUTPUT_LOOKUP;
