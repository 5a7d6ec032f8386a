#include "Surface/Core/StripFXReturnChannel.h"

cStripFXReturnChannel::cStripFXReturnChannel(const char* name, sStripConfig config, cBankSwitcherManager* manager,
                                             cReridOdoDiscoveryObjectBase* rackDiscovery)
    : cChannelStripControl(name, NUMBER_OF_PARAMETERS, false, config, manager, rackDiscovery)
{
    mDSPChannel = config.mStripNumber;
    mLinkedDSPChannel = config.mStripNumber;
    SetDSPChannelString();
}

cStripFXReturnChannel::~cStripFXReturnChannel()
{
    Unregister();
}
