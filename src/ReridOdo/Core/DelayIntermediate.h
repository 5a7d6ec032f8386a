#pragma once

#include "ReridOdo/Core/UnitIntermediate.h"

// The delay proxy of a channel or pair.
class cDelayIntermediate : public cUnitIntermediate
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;
    static constexpr UWORD NUMBER_OF_LINKED_PARAMETERS = 2;

    cDelayIntermediate(const char* name, const char* leftUnit, const char* rightUnit);
};
