#include "Surface/Core/SurfacePLLStatusDriver.h"

cSurfacePLLStatusDriver::cSurfacePLLStatusDriver(cSurfaceClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver(OBJECT_NAME, true), mClockDriver(clockDriver)
{
}
