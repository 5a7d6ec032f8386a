#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// USB-level driver of the surface's USB audio.
//
// Not finished: the USB audio comes with the hardware I/O.
class cSurfaceUSBAudioDriver : public cUSBDriverBase
{
public:
    explicit cSurfaceUSBAudioDriver(cUSBManager* usbManager);
};
