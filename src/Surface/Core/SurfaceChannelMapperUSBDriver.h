#pragma once

#include "ReridOdo/Core/USBDriverBase.h"
#include "Surface/Core/SurfaceChannelMapper.h"

class cNonVolatileStorageManager;
class cQSnakeStatusManager;

// USB-level driver of the surface's channel mapper, which it owns.
//
// Not finished: it owns the mapper only; the board traffic comes with the
// hardware I/O.
class cSurfaceChannelMapperUSBDriver : public cUSBDriverBase
{
public:
    cSurfaceChannelMapperUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage,
                                   cQSnakeStatusManager* surfacePort, cQSnakeStatusManager** ioPorts);

    cSurfaceChannelMapper* GetChannelMapper() { return &mChannelMapper; }

private:
    cSurfaceChannelMapper mChannelMapper;
};
