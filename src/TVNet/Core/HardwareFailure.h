#pragma once

#include "TVNet/Core/TVNetTypes.h"

// A unit's boot status, as its identification answers method 0x101.
//
// Not finished: the application names the failures; only the two values the
// identification and discovery objects rely on are here.
enum eHardwareFailure : ULONG
{
    HARDWARE_FAILURE_NONE = 0,
    // A surface reports this until the application has built it.
    HARDWARE_FAILURE_NOT_BUILT = 16,
};
