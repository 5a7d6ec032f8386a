#include "Surface/Core/SurfacePSUStatusMonitorNetObject.h"

#include "Surface/Core/SurfacePSUStatusMonitor.h"

cSurfacePSUStatusMonitorNetObject::cSurfacePSUStatusMonitorNetObject(cSurfacePSUStatusMonitor* driver)
    : cPSUStatusMonitor(OBJECT_NAME, driver->GetPSU1PowerGood(), driver->GetPSU2PowerGood())
{
}
