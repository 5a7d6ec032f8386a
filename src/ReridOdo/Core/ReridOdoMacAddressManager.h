#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// The rack's two MAC addresses: the audio-network port's (the board's base
// address) and the expander-link port's (base plus 1).
//
// Not finished: without a device the base address is 0 and so is the
// audio-network address; reading the board's address comes with the hardware I/O.
class cReridOdoMacAddressManager : public cUSBDriverBase
{
public:
    explicit cReridOdoMacAddressManager(cUSBManager* usbManager);

    unsigned long long GetGigaVNXMacAddress() const { return mBaseAddress; }
    unsigned long long GetQSnakeMacAddress() const { return mBaseAddress == 0 ? 0 : mBaseAddress + 1; }

private:
    unsigned long long mBaseAddress = 0;
};
