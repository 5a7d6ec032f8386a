#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cNonVolatileStorageManager;

// Chooses the rack's clock source.
//
// Not finished: it registers with its board; the selector, its stored
// choice and the board write come with the clocking.
class cClockSourceSelectorDriver : public cUSBDriverBase
{
public:
    explicit cClockSourceSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
};
