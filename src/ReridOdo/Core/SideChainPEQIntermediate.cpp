#include "ReridOdo/Core/SideChainPEQIntermediate.h"

cSideChainPEQIntermediate::cSideChainPEQIntermediate(const char* name, UBYTE bands, const char* leftUnit,
                                                     const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, NUMBER_OF_PARAMETERS, leftUnit, rightUnit), mNumberOfBands(bands)
{
}
