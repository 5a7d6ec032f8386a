#pragma once

#include "Surface/Core/ChannelStripControl.h"

class cCX5000ChannelMapperDiscovery;

// The surface strip of the mono wedge or the stereo IEM monitor mix.
// Not finished: it makes none of its links and has no socket label or
// controls of its own.
class cStripMonitorChannel : public cChannelStripControl
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 59;

    cStripMonitorChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                         cReridOdoDiscoveryObjectBase* rackDiscovery, cCX5000ChannelMapperDiscovery* channelMapper);
    ~cStripMonitorChannel() override;

private:
    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery;
};
