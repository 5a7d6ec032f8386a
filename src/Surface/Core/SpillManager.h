#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Spills a DCA's members onto the spill banks.
// Not finished: it takes the banks' calls and does nothing; no bank is ever
// a spill bank.
class cSpillManager
{
public:
    void VisibleChannelStripSettingsUpdated() {}
    void InhibitDCAMixFlash(bool) {}
    void InformDCAAssign(UBYTE) {}
    void Unspill() {}
    bool BankIsCurrentSpillBank(UBYTE) const { return false; }
};
