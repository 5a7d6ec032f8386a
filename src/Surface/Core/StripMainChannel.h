#pragma once

#include "Surface/Core/MixStrip.h"

// The surface strip of one main bus.
// Not finished: it makes none of its links and its controls are the mix strip base's only.
class cStripMainChannel : public cMixStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 638;

    cStripMainChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                      cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                      cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                      cPortBSocketType** socketTypes);
    ~cStripMainChannel() override;
};
