#include "ReridOdo/Core/ClockSourceSelectorDriver.h"

cClockSourceSelectorDriver::cClockSourceSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager&)
    : cUSBDriverBase(usbManager)
{
    AddDriver(21, 25);
}
