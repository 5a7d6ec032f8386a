#pragma once

class cUSBManager;

// USB-level driver of the word clock output selection.
// Not finished: the selection comes with the surface hardware I/O.
class cSurfaceWordClockOutSelectorDriver
{
public:
    explicit cSurfaceWordClockOutSelectorDriver(cUSBManager* usbManager);

    cSurfaceWordClockOutSelectorDriver(const cSurfaceWordClockOutSelectorDriver&) = delete;
    cSurfaceWordClockOutSelectorDriver& operator=(const cSurfaceWordClockOutSelectorDriver&) = delete;
};
