#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "Surface/Core/StripConfig.h"
#include "Surface/Core/SurfaceChannelsInterface.h"
#include "Surface/Core/SurfaceStripTypes.h"
#include "TVNet/Core/TVNetTypes.h"

#include <memory>
#include <vector>

class cBankSwitcherManager;
class cChannelStripControl;
class cCX5000ChannelMapperDiscovery;
class cMixStrip;
class cNonVolatileStorageManager;
class cPortBSocketType;
class cReridOdoDiscoveryObjectBase;
class cStripAuxChannel;
class cStripDCAChannel;
class cStripFXReturnChannel;
class cStripInputChannel;
class cStripMIDIController;
class cStripMonitorChannel;
class cStripUnusedChannel;
class cSurfaceSceneSafesOrRecallFilter;
struct sAudioSource;

// Owns every channel strip of the surface: one per input channel or stereo
// pair and per bus of the current configuration, the FX returns, DCAs and
// monitor mixes, the MIDI strips and the blank strip. It rebuilds the strips
// when a configuration changes and passes the surface's events on to them.
class cSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURNS = 16;
    static constexpr int NUMBER_OF_FX_SENDS = 16;
    static constexpr int NUMBER_OF_DCAS = 24;
    static constexpr int NUMBER_OF_MONO_MIXES = 64;
    static constexpr int NUMBER_OF_STEREO_MIXES = 32;
    static constexpr int NUMBER_OF_MAINS = 6;
    static constexpr int NUMBER_OF_MIDI_STRIPS = 32;
    static constexpr int NUMBER_OF_BUSES = 64;
    static constexpr int NUMBER_OF_PORTB_SLOTS = 5;
    // Room for the largest configuration: the lists never grow past these.
    static constexpr size_t ALL_STRIPS_CAPACITY = 282;
    static constexpr size_t MIX_STRIPS_CAPACITY = 80;

    cSurfaceChannels(cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery,
                     cNonVolatileStorageManager* storage, UBYTE paflNumber, cQSnakeStatusManager* surfaceStatus,
                     cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes);
    ~cSurfaceChannels() override;

    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    void InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery);
    // Null when the configuration lacks the channel; type 0 is the blank strip.
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannelStripControl* GetChannel(sStripConfig config) const
    {
        return GetChannel(config.mStripType, config.mStripNumber);
    }
    cChannelStripControl* GetUnusedChannel() const;
    std::vector<cChannelStripControl*> GetAllChannelStrips() const override { return mAllChannelStrips; }
    cChannelStripControl* GetFXSendChannelForFXReturn(UBYTE number) const;
    cStripMIDIController* GetMIDIStrip(int number) const;
    cStripInputChannel* GetInputStrip(int input) const;
    size_t GetAllStripsCapacity() const { return mAllChannelStrips.capacity(); }
    size_t GetMixStripsCapacity() const { return mMixChannelStrips.capacity(); }
    size_t GetNumberOfMixStrips() const { return mMixChannelStrips.size(); }

    void NewMixerConfiguration(bool loading);
    void NewInputConfiguration();
    void ShowRecalling() { mRecreatePending = true; }

    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus);
    void RotaryFunctionChange();
    void NewRotaryMode(eCustomRotaryId id);
    void NoSendsOnFadersChanged();
    void ChannelColoursChanged();
    void ViewChanged();
    void SceneSafeAssignChanged();
    void TalkbackAssignChanged();
    void FreezeAssignOff();
    void NewIPChannelPatch();
    void NewOutputPatch();
    void LinkExternalInput(UBYTE bus, UBYTE remove);
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);
    void PAFLNumberChanged(UBYTE number);
    void CurrentMixNameChanged();
    void SetAllMCAToZero();

    // A remove value of 0 makes the links, any other removes them.
    void LinkInputPreAmp(UBYTE input, eGigaVNXConnection connection, UBYTE remove);
    void UpdateInputPreAmps();
    void UpdateInputPreAmp(UBYTE input);
    void LinkSurfacePreAmps(eGigaVNXConnection connection, UBYTE remove);
    void QSnakeDeviceStatusChanging(eQSnakeLocation location) { CreateQSnakeAssignments(location, 0xFF); }
    void QSnakeDeviceStatusChanged(eQSnakeLocation location) { CreateQSnakeAssignments(location, 0); }
    void PortBInputSocketTypeChanging(UBYTE slot, UBYTE channel) { CreatePortBAssignments(slot, channel, 1); }
    void PortBInputSocketTypeChanged(UBYTE slot, UBYTE channel) { CreatePortBAssignments(slot, channel, 0); }
    void CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove);
    void CreatePortBAssignments(UBYTE slot, UBYTE channel, UBYTE remove);
    static bool IsAudioSourcedFromPortB(UBYTE slot, UBYTE channel, const sAudioSource& source);

private:
    // The remove argument of the strips' PAFL assignments.
    static constexpr UBYTE LINK = 0;
    static constexpr UBYTE UNLINK = 1;

    template <typename tSourceTest> void RelinkSources(tSourceTest sourced, UBYTE remove);
    void CreateChannels();
    void CreateMIDIStrips();
    void DestroyChannels();
    void NullArrays();
    void RePopulateAllChannelStripsVector();
    template <typename tStrip, typename... tArguments>
    tStrip* AddMixStrip(tStrip*& slot, const char* format, eChannelStripType type, int number, tArguments... arguments);
    template <typename tOperation> void ForAllStrips(tOperation operation);
    template <typename tOperation> void ForMIDIStrips(tOperation operation);

    cBankSwitcherManager* mBankSwitcherManager;
    cStripInputChannel* mInputChannels[NUMBER_OF_INPUTS];
    cStripFXReturnChannel* mFXReturnChannels[NUMBER_OF_FX_RETURNS];
    cStripAuxChannel* mMonoFXSendChannels[NUMBER_OF_FX_SENDS];
    cStripAuxChannel* mStereoFXSendChannels[NUMBER_OF_FX_SENDS];
    cStripDCAChannel* mDCAChannels[NUMBER_OF_DCAS];
    cMixStrip* mMonoGroupChannels[NUMBER_OF_MONO_MIXES];
    cMixStrip* mStereoGroupChannels[NUMBER_OF_STEREO_MIXES];
    cStripAuxChannel* mMonoAuxChannels[NUMBER_OF_MONO_MIXES];
    cStripAuxChannel* mStereoAuxChannels[NUMBER_OF_STEREO_MIXES];
    cMixStrip* mMainChannels[NUMBER_OF_MAINS];
    cMixStrip* mMonoMatrixChannels[NUMBER_OF_MONO_MIXES];
    cMixStrip* mStereoMatrixChannels[NUMBER_OF_STEREO_MIXES];
    std::unique_ptr<cStripMIDIController> mMIDIChannels[NUMBER_OF_MIDI_STRIPS];
    std::vector<cChannelStripControl*> mAllChannelStrips;
    std::vector<cMixStrip*> mMixChannelStrips;
    cStripMonitorChannel* mMonoWedgeChannel = nullptr;
    cStripMonitorChannel* mStereoIEMChannel = nullptr;
    std::unique_ptr<cStripUnusedChannel> mUnusedChannel;
    cReridOdoDiscoveryObjectBase* mRackDiscovery;
    cNonVolatileStorageManager* mStorage;
    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    eChannelStripType mCurrentMixType = NO_CHANNEL;
    UBYTE mCurrentMixNumber = 0;
    UBYTE mCurrentMixBus = 0;
    UBYTE mPAFLNumber;
    bool mRecreatePending = false;
    cQSnakeStatusManager* mSurfaceQSnakeStatusManager;
    cQSnakeStatusManager* mReridOdoQSnakeStatusManager;
    cPortBSocketType** mPortBSocketTypes;
};
