#include "Surface/Core/SurfaceWordClockOutSelectorDriver.h"

cSurfaceWordClockOutSelectorDriver::cSurfaceWordClockOutSelectorDriver(cUSBManager*) {}
