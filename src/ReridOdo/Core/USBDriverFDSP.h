#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// Queues the commands of the FPGA DSP processors.
// Not finished: registers with the USB manager; the command buffers come with
// the FPGA DSP engine.
class cUSBDriverFDSP : public cUSBDriverBase
{
public:
    explicit cUSBDriverFDSP(cUSBManager* usbManager);
};
