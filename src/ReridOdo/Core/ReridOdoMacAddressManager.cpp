#include "ReridOdo/Core/ReridOdoMacAddressManager.h"

cReridOdoMacAddressManager::cReridOdoMacAddressManager(cUSBManager* usbManager) : cUSBDriverBase(usbManager) {}
