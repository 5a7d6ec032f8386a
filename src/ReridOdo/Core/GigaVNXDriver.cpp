#include "ReridOdo/Core/GigaVNXDriver.h"

cGigaVNXDriver::cGigaVNXDriver(cUSBManager* usbManager, UBYTE driverNumber, unsigned long long macAddress,
                               const char* statusName)
    : cUSBDriverBase(usbManager), mDriverNumber(driverNumber), mMacAddress(macAddress), mStatusName(statusName)
{
    AddDriver(16, 25);
}
