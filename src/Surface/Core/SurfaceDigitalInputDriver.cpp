#include "Surface/Core/SurfaceDigitalInputDriver.h"

cSurfaceDigitalInputDriver::cSurfaceDigitalInputDriver(cSurfaceMicPreDriver*, cNonVolatileStorageManager&) {}
