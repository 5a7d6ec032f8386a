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

void cChannelSelectorLite::LinkInputPreAmp(UBYTE input, eGigaVNXConnection connection, bool remove)
{
    mPreAmpRequests.append({LINK_INPUT_PREAMP, input, connection, remove});
}

void cChannelSelectorLite::LinkMixPreAmp(UBYTE bus, eGigaVNXConnection connection, bool remove)
{
    mPreAmpRequests.append({LINK_MIX_PREAMP, bus, connection, remove});
}

void cChannelSelectorLite::LinkSurfacePreAmps(eGigaVNXConnection connection, bool remove)
{
    mPreAmpRequests.append({LINK_SURFACE_PREAMPS, -1, connection, remove});
}

void cChannelSelectorLite::UpdateInputPreAmp()
{
    mPreAmpRequests.append({UPDATE_INPUT_PREAMPS, -1, GIGAVNX_NOT_CONNECTED, false});
}

void cChannelSelectorLite::UpdateInputPreAmp(UBYTE input)
{
    mPreAmpRequests.append({UPDATE_INPUT_PREAMP, input, GIGAVNX_NOT_CONNECTED, false});
}

void cChannelSelectorLite::NewInputPreAmpOption(UBYTE input)
{
    mPreAmpRequests.append({NEW_INPUT_PREAMP_OPTION, input, GIGAVNX_NOT_CONNECTED, false});
}
