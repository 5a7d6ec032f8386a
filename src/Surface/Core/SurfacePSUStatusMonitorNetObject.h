#pragma once

#include "ReridOdo/Core/PSUStatusMonitor.h"

class cSurfacePSUStatusMonitor;

// "Surface PSU Status": the surface's two power supplies, starting from the
// driver's status byte; otherwise it behaves as the rack's status object.
class cSurfacePSUStatusMonitorNetObject : public cPSUStatusMonitor
{
public:
    static constexpr const char* OBJECT_NAME = "Surface PSU Status";

    explicit cSurfacePSUStatusMonitorNetObject(cSurfacePSUStatusMonitor* driver);
};
