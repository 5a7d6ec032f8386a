#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cQSnakeDriverBase;
class cPortBPlusManager;

// The devices behind one expander link.
//
// Not finished: it only records which offline device it was asked to load;
// the devices themselves and the link driver come with the expander links.
class cQSnakeDeviceManager
{
public:
    static constexpr int NO_OFFLINE_DEVICE = -1;

    cQSnakeDeviceManager(cQSnakeDriverBase* driver, bool surface, UBYTE port, cPortBPlusManager* portManager,
                         bool primary);

    void LoadOfflineQSnakeDevice(UBYTE slot);
    int GetLastOfflineDeviceSlot() const { return mLastOfflineDeviceSlot; }

private:
    int mLastOfflineDeviceSlot = NO_OFFLINE_DEVICE;
};
