#include "ReridOdo/Core/WordClockOutSelectorDriver.h"

cWordClockOutSelectorDriver::cWordClockOutSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager&)
    : cUSBDriverBase(usbManager)
{
    AddDriver(21, 20);
}
