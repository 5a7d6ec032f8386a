#pragma once

#include "TVNet/Core/TVNetTypes.h"

namespace RouterStructures
{
// One coefficient of a router's coefficient RAM: signed fixed point with 27
// fraction bits (+1.0 is 2^27).
struct sCoeffRAM
{
    UBYTE mChanged = 0;
    SLONG mCoefficient = 0;
};
} // namespace RouterStructures
