#pragma once

#include "Surface/Core/MixStrip.h"

// The surface strip of one mono or stereo matrix bus.
// Not finished: it makes none of its links and its sends and controls are the mix strip base's only.
class cStripMatrixChannel : public cMixStrip
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 638;

    cStripMatrixChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                        cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper,
                        cQSnakeStatusManager* surfaceStatus, cQSnakeStatusManager* rackStatus,
                        cPortBSocketType** socketTypes);
    ~cStripMatrixChannel() override;
};
