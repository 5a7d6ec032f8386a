#include "Surface/Core/SurfaceMacAddressManager.h"

#include "Common/Qt/EventLogger.h"

#include <cstdio>

cSurfaceMacAddressManager::cSurfaceMacAddressManager(cUSBManager* usbManager)
    : cUSBDriverBase(usbManager), mGigaVNXMacAddress(GIGAVNX_MAC_ADDRESS), mEXMacAddressBase(EX_MAC_ADDRESS_BASE)
{
    ReportMacAddress("GigaVNX MAC Address: %s", mGigaVNXMacAddress);
    ReportMacAddress("EX MAC Address Base: %s", mEXMacAddressBase);
}

void cSurfaceMacAddressManager::ReportMacAddress(const char* format, unsigned long long address)
{
    char text[18];
    std::snprintf(text, sizeof(text), "%02X:%02X:%02X:%02X:%02X:%02X", unsigned((address >> 40) & 0xFF),
                  unsigned((address >> 32) & 0xFF), unsigned((address >> 24) & 0xFF), unsigned((address >> 16) & 0xFF),
                  unsigned((address >> 8) & 0xFF), unsigned(address & 0xFF));
    char report[64];
    std::snprintf(report, sizeof(report), format, text);
    if (cEventLogger* logger = cEventLogger::Instance())
    {
        logger->EventLoggerReportEvent(report);
    }
}
