#pragma once

#include "Common/Misc/NonLinearLookup.h"

// Release of the Amp76 model, 1050 ms down to 40 ms. The time words are stored complemented, so
// the table rises while the time shown falls, as turning the modelled knob clockwise does.
class cPeakLimiter76ReleaseLookup : public cNonLinearLookup
{
public:
    static constexpr int NUMBER_OF_POSITIONS = 127;
    static const UWORD TABLE[NUMBER_OF_POSITIONS];

    cPeakLimiter76ReleaseLookup() : cNonLinearLookup(TABLE, NUMBER_OF_POSITIONS - 1) {}
};

// The one instance every compressor screen binds its rotary to.
extern const cPeakLimiter76ReleaseLookup PEAK_LIMITER_76_RELEASE_LOOKUP;
