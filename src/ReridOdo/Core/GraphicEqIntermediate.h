#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The graphic equaliser proxy of a mix or stereo mix.
//
// Not finished: one pass-through parameter; the kind's own parameters come
// with the channel processing engine.
class cGraphicEqIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cGraphicEqIntermediate(const char* name, const char* leftUnit, const char* rightUnit);
};
