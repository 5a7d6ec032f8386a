#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

// The two MAC addresses the surface's network drivers take: the gigabit
// audio-network port's and the base of the expander link's. Only the low 48
// bits are used.
class cSurfaceMacAddressManager : public cUSBDriverBase
{
public:
    static constexpr unsigned long long GIGAVNX_MAC_ADDRESS = 0;
    static constexpr unsigned long long EX_MAC_ADDRESS_BASE = 1;

    explicit cSurfaceMacAddressManager(cUSBManager* usbManager);

    unsigned long long GetGigaVNXMacAddress() const { return mGigaVNXMacAddress; }
    unsigned long long GetEXMacAddressBase() const { return mEXMacAddressBase; }

private:
    unsigned long long mGigaVNXMacAddress;
    unsigned long long mEXMacAddressBase;
};
