#include "ReridOdo/Core/SideChainSelectIntermediate.h"

cSideChainSelectIntermediate::cSideChainSelectIntermediate(const char* name, const char* leftUnit,
                                                           const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, NUMBER_OF_PARAMETERS, leftUnit, rightUnit)
{
}
