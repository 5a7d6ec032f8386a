#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// The rack's two MAC addresses, read once from the board: the audio-network
// port's and the base of the expander link's (one more). Only the low 48 bits
// are used; without a device both stay 0 and nothing is logged.
class cReridOdoMacAddressManager : public cUSBDriverBase
{
public:
    static constexpr int MAC_ADDRESS_LENGTH = 6;

    explicit cReridOdoMacAddressManager(cUSBManager* usbManager);

    unsigned long long GetGigaVNXMacAddress() const { return mMacAddress; }
    unsigned long long GetQSnakeMacAddress() const { return mEXMacAddressBase; }

    // Reports the address, most significant of its six bytes first, as an event
    // through the event logger; format takes the address text.
    static void ReportMacAddress(const char* format, unsigned long long address);

private:
    unsigned long long mMacAddress = 0;
    unsigned long long mEXMacAddressBase = 0;
};
