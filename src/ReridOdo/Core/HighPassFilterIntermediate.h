#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The high-pass filter proxy of a channel or pair.
//
// Not finished: one pass-through parameter; the kind's own parameters come
// with the channel processing engine.
class cHighPassFilterIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cHighPassFilterIntermediate(const char* name, const char* leftUnit, const char* rightUnit);
};
