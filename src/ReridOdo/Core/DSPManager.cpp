#include "ReridOdo/Core/DSPManager.h"

cDSPManager::cDSPManager(cUSBManager* usbManager) : mUSBManager(usbManager) {}
