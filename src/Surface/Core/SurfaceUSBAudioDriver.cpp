#include "Surface/Core/SurfaceUSBAudioDriver.h"

cSurfaceUSBAudioDriver::cSurfaceUSBAudioDriver(cUSBManager* usbManager) : cUSBDriverBase(usbManager) {}
