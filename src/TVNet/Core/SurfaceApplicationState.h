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
enum eSurfaceConnectionFailedSubTypes : ULONG
{
    SCFST_INVALID_STATE = 0,
    SCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED = 1,
    SCFST_RERIDODO_HARDWARE_FAILURE = 2,
    SCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH = 3,
    SCFST_RERIDODO_UNIT_TYPE_INVALID = 4
};
