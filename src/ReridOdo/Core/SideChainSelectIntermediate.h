#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The side-chain source select proxy of a channel or pair.
//
// Not finished: one pass-through parameter; the kind's own parameters come
// with the channel processing engine.
class cSideChainSelectIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cSideChainSelectIntermediate(const char* name, const char* leftUnit, const char* rightUnit);
};
