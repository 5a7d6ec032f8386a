#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "TVNet/Core/NetObject.h"

#include <QVector>

class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;
class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cPortBPlusManager;

// The surface's channel selector: the selected channel's preamp, filter and EQ
// controls, linked to the rack's channel.
// Not finished: registers with the parameters the surface links to, counts
// the changes it is told of and notes the preamp re-links it is asked for;
// following the selected channel and making those links come with the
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

    enum ePreAmpRequest
    {
        LINK_INPUT_PREAMP,
        LINK_MIX_PREAMP,
        LINK_SURFACE_PREAMPS,
        UPDATE_INPUT_PREAMPS,
        UPDATE_INPUT_PREAMP,
        NEW_INPUT_PREAMP_OPTION,
    };
    struct sPreAmpRequest
    {
        ePreAmpRequest mRequest;
        int mNumber;
        eGigaVNXConnection mConnection;
        bool mRemove;
    };

    void LinkInputPreAmp(UBYTE input, eGigaVNXConnection connection, bool remove);
    void LinkMixPreAmp(UBYTE bus, eGigaVNXConnection connection, bool remove);
    void LinkSurfacePreAmps(eGigaVNXConnection connection, bool remove);
    void UpdateInputPreAmp();
    void UpdateInputPreAmp(UBYTE input);
    void NewInputPreAmpOption(UBYTE input);

    const QVector<sPreAmpRequest>& GetPreAmpRequests() const { return mPreAmpRequests; }

    int GetNumberOfMixerConfigurations() const { return mMixerConfigurations; }
    int GetNumberOfInputConfigurations() const { return mInputConfigurations; }

private:
    int mMixerConfigurations = 0;
    int mInputConfigurations = 0;
    QVector<sPreAmpRequest> mPreAmpRequests;
};
