#include "Surface/Core/SurfaceChannelMapperUSBDriver.h"

cSurfaceChannelMapperUSBDriver::cSurfaceChannelMapperUSBDriver(cUSBManager* usbManager,
                                                               cNonVolatileStorageManager& storage,
                                                               cQSnakeStatusManager*, cQSnakeStatusManager**)
    : cUSBDriverBase(usbManager), mChannelMapper(storage)
{
    AddDriver(USB_PRIORITY, 0);
    mUpdateRequested = true;
    USBStart();
}

bool cSurfaceChannelMapperUSBDriver::USBSetup()
{
    mUpdateRequested = false;
    mChannelMapper.CleanCoeffRAM();
    mChannelMapper.CleanSequenceRAM();
    return false;
}
