#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The remote controllers' part of a scene safes or recall filter: one flag
// byte each, set means safe.
struct sIPControllersSceneSafeRecallFilter
{
    static constexpr int SIZE = 48;

    UBYTE mFlags[SIZE] = {};
};
