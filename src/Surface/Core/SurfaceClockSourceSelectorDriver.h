#pragma once

#include "QZTCommon/GigaVNXConnection.h"

class cUSBManager;

// USB-level driver of the surface clock source.
// Not finished: keeps the gigabit link's far end; the sync object, the PLL and
// the sync source selection come with the surface hardware I/O.
class cSurfaceClockSourceSelectorDriver
{
public:
    cSurfaceClockSourceSelectorDriver(cUSBManager* usbManager, eGigaVNXConnection connection);

    cSurfaceClockSourceSelectorDriver(const cSurfaceClockSourceSelectorDriver&) = delete;
    cSurfaceClockSourceSelectorDriver& operator=(const cSurfaceClockSourceSelectorDriver&) = delete;

    void NewGigaVNXId(eGigaVNXConnection connection);
    void SetFSyncSel();

    eGigaVNXConnection GetGigaVNXConnection() const { return mConnection; }

private:
    eGigaVNXConnection mConnection;
};
