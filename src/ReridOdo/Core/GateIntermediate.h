#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The gate proxy; a stereo pair has one gate, on its left input.
//
// Not finished: one pass-through parameter; the kind's own parameters come
// with the channel processing engine.
class cGateIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cGateIntermediate(const char* name, const char* leftUnit);
};
