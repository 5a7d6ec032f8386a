#pragma once

#include "QZTCommon/QSnakeStatusManager.h"
#include "TVNet/Core/NetObject.h"

class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;
class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cPortBPlusManager;

// The surface's channel selector: the selected channel's preamp, filter and EQ
// controls, linked to the rack's channel.
// Not finished: registers with the parameters the surface links to and counts
// the changes it is told of; following the selected channel comes with the
// channel selection.
class cChannelSelectorLite : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Control Surface Channel Selector Lite";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0xDB;

    cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, cRotaryUSBDriver* rotaryDriver,
                         cChannelMapperDiscovery* channelMapperDiscovery, cPreAmpOptionDiscovery* preAmpOptions,
                         cQSnakeStatusManager* surfacePortStatus, cPortBPlusManager* portBManager);
    ~cChannelSelectorLite() override;

    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    void NewUserPermissions();
    void QSnakeDeviceStatusChanging(eQSnakeLocation location);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location);
    void PortBInputSocketTypeChanged();

    int GetNumberOfMixerConfigurations() const { return mMixerConfigurations; }
    int GetNumberOfInputConfigurations() const { return mInputConfigurations; }

private:
    int mMixerConfigurations = 0;
    int mInputConfigurations = 0;
};
