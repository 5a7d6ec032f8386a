#pragma once

#include "QZTCommon/QSnakeStatusManager.h"
#include "TVNet/Core/NetObject.h"

class cChannelMapper;
class cChannelSelector;
class cPortBPlusManager;
class cPreAmpOptionManager;

// "Channel Selector Manager": hands each control surface that subscribes to
// its parameter 0 the number of the channel selector it is to link its
// controls to (8: none free), creating "Control Surface Channel Selector %02d"
// the first time its slot is taken, and passes the rack's events that change a
// selector's links on to every selector.
class cChannelSelectorManager : public cNetObject
{
public:
    static constexpr int NUMBER_OF_SELECTORS = 8;
    static constexpr UBYTE NO_SELECTOR_FREE = NUMBER_OF_SELECTORS;
    static constexpr UWORD FREE_SLOT = 0xFFFF;

    // Registers with the channel mapper, which tells the selectors of patch
    // changes through the manager. The rest is handed on to every selector.
    cChannelSelectorManager(cChannelMapper* mapper, const cPreAmpOptionManager* preAmpOptionManager,
                            cQSnakeStatusManager* qsnakeStatus, cQSnakeStatusManager** qsnakeStatusList,
                            const cPortBPlusManager* ioSlots);
    ~cChannelSelectorManager() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    const cPreAmpOptionManager* GetPreAmpOptionManager() const { return mPreAmpOptionManager; }
    cChannelSelector* GetSelector(int slot) const;
    UWORD GetSlotConnection(int slot) const;

    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    // Around a device change at an expander-link location.
    void QSnakeDeviceStatusChanging(eQSnakeLocation location);
    void QSnakeDeviceStatusChanged(eQSnakeLocation location);
    // Around a patch change of an input's or a mix's source.
    void LinkInputMicPre(UBYTE input, bool remove);
    void LinkExternalInput(UBYTE bus, bool remove);

private:
    cChannelSelector* CreateSelector(int slot);
    template <typename tOperation> void ForEachSelector(tOperation operation);

    cChannelMapper* mMapper;
    const cPreAmpOptionManager* mPreAmpOptionManager;
    cQSnakeStatusManager* mQSnakeStatus;
    cQSnakeStatusManager** mQSnakeStatusList;
    const cPortBPlusManager* mIOSlots;
    cChannelSelector* mSelectors[NUMBER_OF_SELECTORS] = {};
    UWORD mConnections[NUMBER_OF_SELECTORS];
};
