#include "Surface/Core/SurfaceClockSourceSelectorDriver.h"

cSurfaceClockSourceSelectorDriver::cSurfaceClockSourceSelectorDriver(cUSBManager*, eGigaVNXConnection connection)
    : mConnection(connection)
{
}

void cSurfaceClockSourceSelectorDriver::NewGigaVNXId(eGigaVNXConnection connection)
{
    mConnection = connection;
    SetFSyncSel();
}

void cSurfaceClockSourceSelectorDriver::SetFSyncSel() {}
