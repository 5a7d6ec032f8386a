#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "Surface/Core/SurfaceChannelMapper.h"

class cNonVolatileStorageManager;
class cQSnakeStatusManager;

// USB-level driver of the surface's channel mapper, which it owns. The model
// is only marked as written: there is no board to send it to.
class cSurfaceChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_PRIORITY = 32;

    cSurfaceChannelMapperUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                                   cQSnakeStatusManager* surfacePort, cQSnakeStatusManager** ioPorts);

    bool USBSetup() override;

    cSurfaceChannelMapper* GetChannelMapper() { return &mChannelMapper; }
    bool GetUpdateRequested() const { return mUpdateRequested; }

private:
    cSurfaceChannelMapper mChannelMapper;
    bool mUpdateRequested = false;
};
