#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// USB-level monitor of the surface power supplies.
//
// Not finished: the supplies are not read yet.
class cSurfacePSUStatusMonitor : public cUSBDriverBase
{
public:
    explicit cSurfacePSUStatusMonitor(cUSBManager* usbManager);
};
