#include "Surface/Core/StripUnusedChannel.h"

cStripUnusedChannel::cStripUnusedChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                         cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, config, manager, rackDiscovery)
{
}

cStripUnusedChannel::~cStripUnusedChannel()
{
    Unregister();
}
