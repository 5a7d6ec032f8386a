#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/NetObject.h"

// Reads and writes the FPGA DSP memories for diagnostics.
//
// Not finished: registers under its name and with the USB manager; the memory
// reads and writes come with the memory diagnostics.
class cFDSPDiagnosticManager : public cNetObject, public cUSBDriverBase
{
public:
    explicit cFDSPDiagnosticManager(cUSBManager* usbManager);
    ~cFDSPDiagnosticManager() override;
};
