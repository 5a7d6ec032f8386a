#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "TVNet/Core/TVNetTypes.h"

// Spills a DCA's members onto the spill banks.
// Not finished: it takes the banks' and the manager's calls and does
// nothing; no bank is ever a spill bank.
class cSpillManager
{
public:
    void VisibleChannelStripSettingsUpdated() {}
    void InhibitDCAMixFlash(bool) {}
    void InformDCAAssign(UBYTE) {}
    void Unspill() {}
    void SetPreviousSpillEligibleMixSource(UBYTE, UBYTE, UBYTE, eChannelStripType, UBYTE) {}
    void ToggleSpill(UBYTE, UBYTE, UBYTE, eChannelStripType, UBYTE) {}
    bool BankIsCurrentSpillBank(UBYTE) const { return false; }
};
