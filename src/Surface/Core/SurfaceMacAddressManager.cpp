#include "Surface/Core/SurfaceMacAddressManager.h"

#include "ReridOdo/Core/ReridOdoMacAddressManager.h"

cSurfaceMacAddressManager::cSurfaceMacAddressManager(cUSBManager* usbManager)
    : cUSBDriverBase(usbManager), mGigaVNXMacAddress(GIGAVNX_MAC_ADDRESS), mEXMacAddressBase(EX_MAC_ADDRESS_BASE)
{
    cReridOdoMacAddressManager::ReportMacAddress("GigaVNX MAC Address: %s", mGigaVNXMacAddress);
    cReridOdoMacAddressManager::ReportMacAddress("EX MAC Address Base: %s", mEXMacAddressBase);
}
