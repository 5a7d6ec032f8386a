#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// Watches the FPGA's high-speed links.
// Not finished: the link mask and status reading come with the hardware status monitors.
class cMixFPGAHSLinkStatusDriver : public cUSBDriverBase
{
public:
    explicit cMixFPGAHSLinkStatusDriver(cUSBManager* usbManager);
};
