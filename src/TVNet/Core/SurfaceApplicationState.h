#pragma once

#include "TVNet/Core/TVNetTypes.h"

// The surface application's state as the surface identification publishes it
// (parameter 0x1002, byte 0).
enum eSurfaceApplicationState : ULONG
{
    SAS_INITIALISING = 0,
    SAS_CONNECTING_TO_RERIDODO = 1,
    SAS_SURFACE_HARDWARE_FAILURE = 2,
    SAS_CONNECTED_OK = 3,
    SAS_CONNECTION_FAILED = 4,
    SAS_CONNECTION_CANCELED = 5,
    SAS_LOST_COMMS = 6,
    SAS_SAFE_SHUTDOWN = 7,
};

// Why a surface connection failed (parameter 0x1002, byte 1). The values are
// the application's; the object network only stores and passes them on.
//
// Not finished: only "no failure" is named until the application defines the
// others.
enum eSurfaceConnectionFailedSubTypes : ULONG
{
    SCFST_NONE = 0,
};
