#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// The rack's power-supply status.
//
// Not finished: it registers with its board; the status it reads and
// reports comes with the hardware I/O.
class cPSUStatusMonitorDriver : public cUSBDriverBase
{
public:
    explicit cPSUStatusMonitorDriver(cUSBManager* usbManager);
};
