#include "Surface/Core/StripMonitorChannel.h"

cStripMonitorChannel::cStripMonitorChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                           cReridOdoDiscoveryObjectBase* rackDiscovery,
                                           cCX5000ChannelMapperDiscovery* channelMapper)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, config, manager, rackDiscovery),
      mChannelMapperDiscovery(channelMapper)
{
    // The monitor mixes are no buses of the mix numbering.
    mDSPChannel = 0xFF;
    mLinkedDSPChannel = 0xFF;
    mStereo = config.mStripType == STEREO_IEM_CHANNEL;
}

cStripMonitorChannel::~cStripMonitorChannel()
{
    Unregister();
}
