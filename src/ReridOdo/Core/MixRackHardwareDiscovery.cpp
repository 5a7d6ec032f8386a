#include "ReridOdo/Core/MixRackHardwareDiscovery.h"

cMixRackHardwareDiscovery::cMixRackHardwareDiscovery(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(32, 0);
}
