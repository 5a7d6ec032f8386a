#include "QZTCommon/RemoteSurfaceHardwareDiscovery.h"

#include <cstdio>

cRemoteSurfaceHardwareDiscovery::cRemoteSurfaceHardwareDiscovery(const char* prefix)
{
    for (int bank = BANK_LEFT; bank <= BANK_RIGHT; ++bank)
    {
        std::snprintf(mBankSwitcherNames[bank], NAME_SIZE, "%s%s", prefix ? prefix : "",
                      cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(eBank(bank)));
    }
}

const char* cRemoteSurfaceHardwareDiscovery::GetBankSwitcherName(eBank bank) const
{
    // The base traces an unknown bank and names none.
    const char* name = cSurfaceHardwareDiscoveryBase::GetBankSwitcherName(bank);
    return name[0] ? mBankSwitcherNames[bank] : name;
}
