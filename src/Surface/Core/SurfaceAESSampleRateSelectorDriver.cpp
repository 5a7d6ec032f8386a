#include "Surface/Core/SurfaceAESSampleRateSelectorDriver.h"

#include "Surface/Core/SurfaceAESSampleRateSelector.h"

cSurfaceAESSampleRateSelectorDriver::cSurfaceAESSampleRateSelectorDriver(cUSBManager* usbManager,
                                                                         cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager), mSelector(std::make_unique<cSurfaceAESSampleRateSelector>(storage))
{
    AddDriver(DRIVER_ID, DRIVER_SUB_ID);
}

cSurfaceAESSampleRateSelectorDriver::~cSurfaceAESSampleRateSelectorDriver() = default;
