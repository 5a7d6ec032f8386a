#include "Surface/Core/SurfaceMicPreDriver.h"

cSurfaceMicPreDriver::cSurfaceMicPreDriver(cUSBManager* usbManager, cNonVolatileStorageManager&, cSurfaceChannelMapper*)
    : cUSBDriverBase(usbManager)
{
}
