#include "Surface/Core/SurfaceLEDDriver.h"

cSurfaceLEDDriver::cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver& switchLEDDriver)
    : cLEDBaseDriver(name), mSwitchLEDDriver(switchLEDDriver)
{
}
