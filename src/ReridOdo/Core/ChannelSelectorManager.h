#pragma once

#include "TVNet/Core/NetObject.h"

class cChannelMapper;
class cChannelSelector;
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
    // changes through the manager.
    cChannelSelectorManager(cChannelMapper* mapper, const cPreAmpOptionManager* preAmpOptionManager);
    ~cChannelSelectorManager() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    const cPreAmpOptionManager* GetPreAmpOptionManager() const { return mPreAmpOptionManager; }
    cChannelSelector* GetSelector(int slot) const;
    UWORD GetSlotConnection(int slot) const;

    void NewMixerConfigurationPart1();
    void NewMixerConfigurationPart2();
    void NewInputStereoConfiguration();
    // The expander location is kept for the selectors' relinking, which
    // comes with their links to the engine.
    void QSnakeDeviceStatusChanging(int location) { mLastQSnakeChangingLocation = location; }
    void QSnakeDeviceStatusChanged(int location) { mLastQSnakeChangedLocation = location; }
    int GetLastQSnakeChangingLocation() const { return mLastQSnakeChangingLocation; }
    int GetLastQSnakeChangedLocation() const { return mLastQSnakeChangedLocation; }
    // Around a patch change of an input's or a mix's source.
    void LinkInputMicPre(UBYTE input, bool remove);
    void LinkExternalInput(UBYTE bus, bool remove);

private:
    cChannelSelector* CreateSelector(int slot);
    template <typename tOperation> void ForEachSelector(tOperation operation);

    cChannelMapper* mMapper;
    const cPreAmpOptionManager* mPreAmpOptionManager;
    cChannelSelector* mSelectors[NUMBER_OF_SELECTORS] = {};
    UWORD mConnections[NUMBER_OF_SELECTORS];
    int mLastQSnakeChangingLocation = -1;
    int mLastQSnakeChangedLocation = -1;
};
