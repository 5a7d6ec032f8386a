#include "Surface/Core/SurfaceHSLinkStatusDriver.h"

cSurfaceHSLinkStatusDriver::cSurfaceHSLinkStatusDriver(cUSBManager* usbManager) : cUSBDriverBase(usbManager) {}
