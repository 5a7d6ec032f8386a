#include "QZTCommon/QSnakeDeviceManager.h"

#include "TVNet/Core/Trace.h"

cQSnakeDeviceManager::cQSnakeDeviceManager(cQSnakeDriverBase*, bool, UBYTE, cPortBPlusManager*, bool) {}

void cQSnakeDeviceManager::LoadOfflineQSnakeDevice(UBYTE slot)
{
    mLastOfflineDeviceSlot = slot;
    TRACE_NOTIFICATION("Offline expander device %d requested", slot);
}
