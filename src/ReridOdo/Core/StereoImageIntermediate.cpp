#include "ReridOdo/Core/StereoImageIntermediate.h"

cStereoImageIntermediate::cStereoImageIntermediate(const char* name, UBYTE input)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, nullptr, nullptr), mInput(input)
{
}
