#include "QZTCommon/QSnakeDriver.h"

cQSnakeDriver::cQSnakeDriver(cUSBManager*, const char* name, cNonVolatileStorageManager&, unsigned long long macAddress,
                             UBYTE, bool, bool)
    : cQSnakeDriverBase(name), mMacAddress(macAddress)
{
}
