#include "ReridOdo/Core/MixRackHardwareDiscovery.h"

cMixRackHardwareDiscovery::cMixRackHardwareDiscovery(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(USB_PRIORITY, 0);
    USBStart();
    RemoveDriver();
}
