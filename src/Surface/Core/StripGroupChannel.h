#pragma once

#include "Surface/Core/MixStrip.h"

// The surface strip of one mono group or stereo group bus.
// Not finished: it makes none of its links and its sends, pans and controls are the mix strip base's only.
class cStripGroupChannel : public cMixStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1054;

    cStripGroupChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                       cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                       cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                       cPortBSocketType** socketTypes);
    ~cStripGroupChannel() override;
};
