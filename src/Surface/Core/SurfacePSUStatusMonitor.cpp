#include "Surface/Core/SurfacePSUStatusMonitor.h"

#include "Surface/Core/SurfacePSUStatusMonitorNetObject.h"

cSurfacePSUStatusMonitor::cSurfacePSUStatusMonitor(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    mStatusObject = new cSurfacePSUStatusMonitorNetObject(this);
    AddDriver(PRIORITY, KICK_PERIOD);
}

cSurfacePSUStatusMonitor::~cSurfacePSUStatusMonitor()
{
    delete mStatusObject;
    RemoveDriver();
}

bool cSurfacePSUStatusMonitor::USBSetup()
{
    SetKicked(false);
    return false;
}
