#pragma once

#include "QZTCommon/AudioChannelType.h"
#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/IPStereoConfigurationData.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "ReridOdo/Core/ParametricEQBand.h"
#include "TVNet/Core/NetObject.h"
#include "TVNet/Core/ParameterLinkingCommand.h"

#include <QByteArray>
#include <functional>
#include <vector>

class cSwitchLEDUSBDriver;
class cRotaryUSBDriver;
class cChannelMapperDiscovery;
class cPreAmpOptionDiscovery;
class cPortBPlusManager;
class cProcessingSurfaceVisibilityActuator;
class cProcessingSurfaceVisibilityManager;

// The surface's light counterpart of the rack's channel selector: it mirrors the
// rack selector's parameters for the surface's processing controls, follows the
// selected channel, and links the preamps of the surface's own sockets to the
// rack selector whenever a rack input or mix external input is fed from them.
class cChannelSelectorLite : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "Control Surface Channel Selector Lite";
    static constexpr const char* RACK_SELECTOR_FORMAT = "Control Surface Channel Selector %02d";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 0xDB;
    static constexpr UWORD LF_BAND_TYPE_METHOD = 0x1049;
    static constexpr UWORD HF_BAND_TYPE_METHOD = 0x104A;
    static constexpr UWORD SELECTED_CHANNEL_METHOD = 0x10D6;
    static constexpr UBYTE NO_SELECTED_NUMBER = 255;

    // The rack selector's per-channel preamp blocks: parameter = base + input or bus.
    struct sPreAmpBlocks
    {
        UWORD mGain;
        UWORD mPhantomPower;
        UWORD mPad;
        UWORD mDigitalInput;
    };
    static constexpr sPreAmpBlocks INPUT_BLOCKS = {0x14DB, 0x155B, 0x16DB, 0x175B};
    static constexpr sPreAmpBlocks MIX_BLOCKS = {0x754B, 0x758B, 0x764B, 0x768B};

    cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, cRotaryUSBDriver* rotaryDriver,
                         cChannelMapperDiscovery* channelMapperDiscovery, cPreAmpOptionDiscovery* preAmpOptions,
                         cQSnakeStatusManager* surfacePortStatus, cPortBPlusManager* portBManager);
    ~cChannelSelectorLite() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void CX5000ChannelSelectSwitchPressed(const cTVNetMessage& message);
    void UpdateCX5000ControlSurfaceControls() { Refresh(); }
    void UpdateInputPreAmp() { Refresh(); }
    void NewUserPermissions() { Refresh(); }
    void PortBInputSocketTypeChanged() { Refresh(); }
    void UpdateInputPreAmp(UBYTE input);
    void NewInputPreAmpOption(UBYTE input);
    void UpdateMixPreAmp();

    void LinkInputPreAmp(UBYTE input, eGigaVNXConnection connection, bool remove);
    void LinkMixPreAmp(UBYTE bus, eGigaVNXConnection connection, bool remove);
    void LinkSurfacePreAmps(eGigaVNXConnection connection, bool remove);
    void CreateInputAssignments(bool remove);
    void CreateExternalInAssignments(bool remove, bool noAttenuator);
    void NewInputStereoConfiguration();
    void NewMixerConfiguration();
    void QSnakeDeviceStatusChanging(cQSnakeStatusManager::eQSnakeLocation location);
    void QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location);
    void CreateQSnakeAssignments(cQSnakeStatusManager::eQSnakeLocation location, bool remove);

    static eAudioChannelType ChannelTypeOfStrip(eChannelStripType stripType, UBYTE number);

    const char* GetRackSelectorName() const { return mRackSelectorName; }
    eAudioChannelType GetSelectedChannelType() const { return mSelectedChannelType; }
    eChannelStripType GetSelectedStripType() const { return mSelectedStripType; }
    UBYTE GetSelectedNumber() const { return mSelectedNumber; }
    cProcessingSurfaceVisibilityManager* GetVisibilityManager() const { return mVisibilityManager; }
    cProcessingSurfaceVisibilityActuator* GetVisibilityActuator() const { return mActuator; }
    // How the processing controls learn the current user's permissions.
    void SetPermissionCheck(std::function<bool(eUserPermissions)> check);
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputStereoConfiguration() const { return mInputStereoConfiguration; }

private:
    void CreateChannelSelectorAssignments();
    void Refresh();
    bool IsSelectedInput(UBYTE input) const;
    void AssignInput(UBYTE input, bool remove, eGigaVNXConnection connection);
    void AssignBus(UBYTE bus, bool remove, eGigaVNXConnection connection, bool noAttenuator);
    UBYTE NumberOfBuses() const;
    eGigaVNXConnection Connection() const;

    void CreateReridOdoPreAmpAssignments(eAudioChannelType type, UBYTE number, bool stereo, bool right, bool remove,
                                         eGigaVNXConnection connection, bool noAttenuator);
    void LinkSurfacePreAmp(eAudioChannelType type, UBYTE number, UWORD socket, bool stereo, bool right, bool remove,
                           bool noAttenuator);
    void LinkAnalogueMicPre(bool remove, const char* preAmp, bool right, const sPreAmpBlocks& blocks, UBYTE number);
    void LinkDigitalAttenuator(bool remove, const char* preAmp, eAudioChannelType type, UBYTE number);
    void LinkDigitalInput(bool remove, const char* object, UWORD selectorParameter, UWORD objectParameter);
    void LinkIOPortDigitalInput(UBYTE slotIndex, UBYTE pair, bool remove, UWORD digitalBase, UBYTE number);

    cChannelMapperDiscovery* mChannelMapper;
    cPreAmpOptionDiscovery* mPreAmpOptions;
    cQSnakeStatusManager* mSurfacePortStatus;
    cPortBPlusManager* mPortBManager;
    cProcessingSurfaceVisibilityActuator* mActuator;
    cProcessingSurfaceVisibilityManager* mVisibilityManager;

    sIPStereoConfigurationData mInputStereoConfiguration;
    sMixerConfigurationSettings mMixerConfiguration;
    QByteArray mRackPrefix;
    char mRackSelectorName[sParameterLinkingCommand::PATH_SIZE] = {};

    eChannelStripType mSelectedStripType = NO_CHANNEL;
    eAudioChannelType mSelectedChannelType = AUDIO_CHANNEL_TYPE_NONE;
    UBYTE mSelectedNumber = 0;
    eParametricEQType mLFBandType = eParametricEQType(0);
    eParametricEQType mHFBandType = eParametricEQType(0);

    // The last message of each parameter, replayed to new subscribers; empty until one came.
    std::vector<cTVNetMessage> mStoredMessages;
};
