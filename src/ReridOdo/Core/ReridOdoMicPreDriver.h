#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cAnalogueInput;
class cNonVolatileStorageManager;

// The rack's 64 mic preamps.
//
// Not finished: creates its inputs and registers with the USB manager; the
// preamp model, its transfers and the port pin come with the mic preamps.
class cReridOdoMicPreDriver : public cUSBDriverBase
{
public:
    static constexpr int NUMBER_OF_INPUTS = 64;

    cReridOdoMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage);
    ~cReridOdoMicPreDriver() override;

private:
    cAnalogueInput* mInputs[NUMBER_OF_INPUTS] = {};
};
