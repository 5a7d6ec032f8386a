#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// Finds out which processing board the rack has.
//
// Not finished: without a device the hardware type stays 0; the board
// enquiry comes with the hardware I/O.
class cMixRackHardwareDiscovery : public cUSBDriverBase
{
public:
    explicit cMixRackHardwareDiscovery(cUSBManager* usbManager);

    UBYTE GetHardwareType() const { return mHardwareType; }

private:
    UBYTE mHardwareType = 0;
};
