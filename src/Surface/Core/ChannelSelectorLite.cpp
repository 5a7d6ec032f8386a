#include "Surface/Core/ChannelSelectorLite.h"

cChannelSelectorLite::cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver*, cRotaryUSBDriver*,
                                           cChannelMapperDiscovery*, cPreAmpOptionDiscovery*, cQSnakeStatusManager*,
                                           cPortBPlusManager*)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cChannelSelectorLite::~cChannelSelectorLite()
{
    Unregister();
}

void cChannelSelectorLite::NewInputStereoConfiguration()
{
    ++mInputConfigurations;
}

void cChannelSelectorLite::NewMixerConfiguration()
{
    ++mMixerConfigurations;
}

void cChannelSelectorLite::NewUserPermissions() {}

void cChannelSelectorLite::QSnakeDeviceStatusChanging(eQSnakeLocation) {}

void cChannelSelectorLite::QSnakeDeviceStatusChanged(eQSnakeLocation) {}

void cChannelSelectorLite::PortBInputSocketTypeChanged() {}
