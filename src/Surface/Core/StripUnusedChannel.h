#pragma once

#include "Surface/Core/ChannelStripControl.h"

// The surface strip of a fader position that shows no channel.
// Not finished: its own reactions to connecting, mix selection, mute and PAFL keys are missing.
class cStripUnusedChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 59;

    cStripUnusedChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                        cReridOdoDiscoveryObjectBase* rackDiscovery);
    ~cStripUnusedChannel() override;
};
