#include "Surface/Core/SurfaceGigaVNXDriver.h"

cSurfaceGigaVNXDriver::cSurfaceGigaVNXDriver(cUSBManager* usbManager, UBYTE, unsigned long long macAddress,
                                             const char* statusName, const char* idName, cSurface*)
    : cUSBDriverBase(usbManager), mMacAddress(macAddress)
{
    mObjects.Add(statusName);
    mObjects.Add(idName);
}
