#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The parametric equaliser proxy of a channel or pair.
//
// Not finished: one pass-through parameter; the kind's own parameters come
// with the channel processing engine.
class cParametricEQIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cParametricEQIntermediate(const char* name, UBYTE bands, const char* leftUnit, const char* rightUnit);

    UBYTE GetNumberOfBands() const { return mNumberOfBands; }

private:
    UBYTE mNumberOfBands;
};
