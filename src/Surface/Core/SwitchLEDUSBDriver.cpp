#include "Surface/Core/SwitchLEDUSBDriver.h"

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery&, cUSBManager*, bool compact,
                                         cDiagnosticModeManager*)
    : mCompact(compact)
{
}
