#pragma once

#include "Common/Misc/NonLinearLookup.h"

// Attack of the Amp76 model, 5 ms down to 0.36 ms. The time words are stored complemented, so
// the table rises while the time shown falls, as turning the modelled knob clockwise does.
class cPeakLimiter76AttackLookup : public cNonLinearLookup
{
public:
    static constexpr int NUMBER_OF_POSITIONS = 127;
    static const UWORD TABLE[NUMBER_OF_POSITIONS];

    cPeakLimiter76AttackLookup() : cNonLinearLookup(TABLE, NUMBER_OF_POSITIONS - 1) {}
};

// The one instance every compressor screen binds its rotary to.
extern const cPeakLimiter76AttackLookup PEAK_LIMITER_76_ATTACK_LOOKUP;
