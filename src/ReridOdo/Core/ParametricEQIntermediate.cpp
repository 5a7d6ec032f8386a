#include "ReridOdo/Core/ParametricEQIntermediate.h"

cParametricEQIntermediate::cParametricEQIntermediate(const char* name, UBYTE bands, const char* leftUnit,
                                                     const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, NUMBER_OF_PARAMETERS, leftUnit, rightUnit), mNumberOfBands(bands)
{
}
