#include "ReridOdo/Core/PSUStatusMonitorDriver.h"

cPSUStatusMonitorDriver::cPSUStatusMonitorDriver(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(21, 25);
}
