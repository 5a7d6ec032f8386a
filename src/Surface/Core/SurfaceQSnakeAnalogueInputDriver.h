#pragma once

#include "Surface/Core/NetObjectGroup.h"

class cQSnakeDriverBase;
class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

// The analogue inputs of one of the surface's expander links, one named object each.
//
// Not finished: each analogue input is a bare named object; its parameters and
// the link to the expander come with the hardware I/O.
class cSurfaceQSnakeAnalogueInputDriver
{
public:
    cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase* linkDriver, cNonVolatileStorageManager& storage,
                                      cSurfaceChannelMapper* channelMapper, const char* nameFormat, UWORD count,
                                      bool ioPort, UBYTE slot);

    int GetCount() const { return mObjects.GetCount(); }
    void QSnakeDeviceStatusChanged() {}
    void SetRecallFilter(UWORD, bool) {}
    void SetHardwareOffline(bool offline) { mHardwareOffline = offline; }
    bool GetHardwareOffline() const { return mHardwareOffline; }

private:
    cNetObjectGroup mObjects;
    bool mHardwareOffline = false;
};
