#include "Surface/Core/SurfaceChannelMapperUSBDriver.h"

cSurfaceChannelMapperUSBDriver::cSurfaceChannelMapperUSBDriver(cUSBManager* usbManager,
                                                               cNonVolatileStorageManager& storage,
                                                               cQSnakeStatusManager*, cQSnakeStatusManager**)
    : cUSBDriverBase(usbManager), mChannelMapper(storage)
{
}
