#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cNonVolatileStorageManager;

// Chooses what the rack's word clock output carries.
//
// Not finished: it registers with its board; the selector, its stored
// choice and the board write come with the clocking.
class cWordClockOutSelectorDriver : public cUSBDriverBase
{
public:
    explicit cWordClockOutSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
};
