#pragma once

#include "ReridOdo/Core/USBDriverBase.h"

class cNonVolatileStorageManager;
class cSurfaceChannelMapper;

// The surface's eight local mic preamps.
//
// Not finished: it keeps the hardware-offline flag only; the preamps come
// with the hardware I/O.
class cSurfaceMicPreDriver : public cUSBDriverBase
{
public:
    cSurfaceMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                         cSurfaceChannelMapper* channelMapper);

    void SetHardwareOffline(bool offline) { mHardwareOffline = offline; }
    bool GetHardwareOffline() const { return mHardwareOffline; }
    void SetRecallFilter(UWORD, bool) {}

private:
    bool mHardwareOffline = false;
};
