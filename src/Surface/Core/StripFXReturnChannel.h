#pragma once

#include "Surface/Core/ChannelStripControl.h"

// The surface strip of one FX return.
// Not finished: it makes none of its links and has no sends or controls of its own.
class cStripFXReturnChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 635;

    cStripFXReturnChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                          cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cStripFXReturnChannel() override;
};
