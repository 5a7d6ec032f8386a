#include "Surface/Core/SurfaceChannelMapperUSBDriver.h"

cSurfaceChannelMapperUSBDriver::cSurfaceChannelMapperUSBDriver(cUSBManager* usbManager, cNonVolatileStorageManager&,
                                                               cQSnakeStatusManager*, cQSnakeStatusManager**)
    : cUSBDriverBase(usbManager)
{
}
