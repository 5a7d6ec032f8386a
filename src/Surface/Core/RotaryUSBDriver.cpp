#include "Surface/Core/RotaryUSBDriver.h"

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscovery&, cUSBManager*, cSwitchLEDUSBDriver*) {}
