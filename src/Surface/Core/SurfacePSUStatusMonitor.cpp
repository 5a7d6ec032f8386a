#include "Surface/Core/SurfacePSUStatusMonitor.h"

cSurfacePSUStatusMonitor::cSurfacePSUStatusMonitor(cUSBManager* usbManager) : cUSBDriverBase(usbManager) {}
