#include "ReridOdo/Core/GateIntermediate.h"

cGateIntermediate::cGateIntermediate(const char* name, const char* leftUnit)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, NUMBER_OF_PARAMETERS, leftUnit, nullptr)
{
}
