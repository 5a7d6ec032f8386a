#include "ReridOdo/Core/DelayIntermediate.h"

cDelayIntermediate::cDelayIntermediate(const char* name, const char* leftUnit, const char* rightUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, NUMBER_OF_LINKED_PARAMETERS, leftUnit, rightUnit)
{
}
