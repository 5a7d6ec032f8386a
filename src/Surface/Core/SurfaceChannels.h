#pragma once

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
class cNonVolatileStorageManager;
class cPortBSocketType;
class cReridOdoDiscoveryObjectBase;

// The surface's channel strips: one strip object per channel of the rack's
// configuration, the blank strip shown where no channel is assigned, and
// their links to the expander and I/O port inputs.
// Not finished: every strip is a plain cChannelStripControl (the strip types
// come later), the MIDI strips are missing, and the relays to the strips
// (mix selection aside) and the links themselves are not made; it holds which
// expander locations and I/O port sockets have their strip links made and the
// MCA strip values.
class cSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    static constexpr int NUMBER_OF_QSNAKE_LOCATIONS = cQSnakeStatusManager::SURFACE_PORTB_2 + 1;
    static constexpr int NUMBER_OF_PORTB_SLOTS = 8;
    static constexpr int NUMBER_OF_PORTB_SOCKETS = 8;
    static constexpr int NUMBER_OF_MCA_STRIPS = 24;
    static constexpr int NUMBER_OF_INPUTS = 128;
    static constexpr int NUMBER_OF_FX_RETURNS = 16;
    static constexpr int NUMBER_OF_DCAS = 24;
    // An MCA strip at this value does not alter its channels.
    static constexpr UWORD MCA_ZERO = 0x8000;

    cSurfaceChannels(cBankSwitcherManager* manager, cReridOdoDiscoveryObjectBase* rackDiscovery,
                     cNonVolatileStorageManager* storage, UBYTE paflNumber, cQSnakeStatusManager* surfaceStatus,
                     cQSnakeStatusManager* rackStatus, cPortBSocketType** socketTypes);
    ~cSurfaceChannels() override;

    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    void InitialEnquiryComplete(cCX5000ChannelMapperDiscovery* channelMapperDiscovery);
    // Null when the configuration lacks the channel; type 0 is the blank strip.
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannelStripControl* GetUnusedChannel() const { return mUnusedChannel.get(); }
    std::vector<cChannelStripControl*> GetAllChannelStrips() const override;

    void NewMixerConfiguration(bool loading);
    void NewInputConfiguration();
    void ShowRecalling() { mRecreatePending = true; }
    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE bus);
    void TalkbackAssignChanged() {}
    void SceneSafeAssignChanged() {}
    void FreezeAssignOff() {}
    // The strips' reactions to these come with the strip types.
    void NewRotaryMode(eCustomRotaryId) {}
    void ViewChanged() {}
    void NoSendsOnFadersChanged() {}
    void PAFLNumberChanged(UBYTE number) { mPAFLNumber = number; }

    // A remove value of 0 makes the links, any other removes them.
    void CreateQSnakeAssignments(eQSnakeLocation location, UBYTE remove);
    void CreatePortBAssignments(UBYTE slot, UBYTE socket, UBYTE remove);
    void RotaryFunctionChange();
    void SetAllMCAToZero();

    bool HasQSnakeAssignments(eQSnakeLocation location) const;
    bool HasPortBAssignments(UBYTE slot, UBYTE socket) const;
    UWORD GetMCAValue(int strip) const;

private:
    void CreateChannels();
    void DestroyChannels();
    void AddStrip(const char* name, eChannelStripType type, UBYTE number);

    cBankSwitcherManager* mManager;
    cReridOdoDiscoveryObjectBase* mRackDiscovery;
    cCX5000ChannelMapperDiscovery* mChannelMapperDiscovery = nullptr;
    std::unique_ptr<cChannelStripControl> mUnusedChannel;
    // Every channel's strip, in creation order.
    std::vector<std::unique_ptr<cChannelStripControl>> mStrips;
    sStripConfig mSelectedMix;
    UBYTE mSelectedMixBus = 0;
    UBYTE mPAFLNumber;
    bool mRecreatePending = false;
    bool mQSnakeAssigned[NUMBER_OF_QSNAKE_LOCATIONS] = {};
    bool mPortBAssigned[NUMBER_OF_PORTB_SLOTS][NUMBER_OF_PORTB_SOCKETS] = {};
    UWORD mMCAValues[NUMBER_OF_MCA_STRIPS];
};
