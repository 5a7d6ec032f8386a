#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The kinds of the eight-band dynamics unit: type 0 splits its multiband
// compressor into four bands at three crossovers, type 1 into three bands at
// the first and third (band 3 carries no signal). The dynamic EQ is the same in both.
enum eDynamicsType : SLONG
{
    DYNAMICS_TYPE_0 = 0,
    DYNAMICS_TYPE_1 = 1
};
