#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Not finished: the channel processing engine names the dynamics types of its
// eight-band dynamics unit; the shared tables only tell types 0 and 1 apart.
enum eDynamicsType : SLONG
{
    DYNAMICS_TYPE_0 = 0,
    DYNAMICS_TYPE_1 = 1
};
