#include "Surface/Core/LEDBrightnessUSBDriver.h"

cLEDBrightnessUSBDriver::cLEDBrightnessUSBDriver(cUSBManager*, cNonVolatileStorageManager&) {}
