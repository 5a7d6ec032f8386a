#pragma once

#include "Common/Misc/NonLinearLookup.h"

// Release of the Mighty model, 5 ms to 1400 ms.
class cMightyCompReleaseLookup : public cNonLinearLookup
{
public:
    static constexpr int NUMBER_OF_POSITIONS = 127;
    static const UWORD TABLE[NUMBER_OF_POSITIONS];

    cMightyCompReleaseLookup() : cNonLinearLookup(TABLE, NUMBER_OF_POSITIONS - 1) {}
};

// The one instance every compressor screen binds its rotary to.
extern const cMightyCompReleaseLookup MIGHTY_COMP_RELEASE_LOOKUP;
