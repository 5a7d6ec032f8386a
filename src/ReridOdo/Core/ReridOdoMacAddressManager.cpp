#include "ReridOdo/Core/ReridOdoMacAddressManager.h"

#include "Common/Qt/EventLogger.h"
#include "ReridOdo/Core/USBManager.h"
#include "TVNet/Core/Trace.h"

#include <QIODevice>
#include <cstdio>

namespace
{
constexpr char MAC_ADDRESS_REQUEST[] = {0x00, 0x03, 0x14};
} // namespace

cReridOdoMacAddressManager::cReridOdoMacAddressManager(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    QIODevice* device = mUSBManager ? mUSBManager->GetDevice() : nullptr;
    if (!device)
    {
        return;
    }
    if (device->write(MAC_ADDRESS_REQUEST, sizeof(MAC_ADDRESS_REQUEST)) != qint64(sizeof(MAC_ADDRESS_REQUEST)))
    {
        TRACE_ERROR("Error Tx File ");
    }
    FlushDevice();
    // The board sends the bytes in the host's (little-endian) order.
    unsigned char bytes[sizeof(unsigned long long)] = {};
    device->read(reinterpret_cast<char*>(bytes), MAC_ADDRESS_LENGTH);
    unsigned long long address = 0;
    for (int i = MAC_ADDRESS_LENGTH - 1; i >= 0; --i)
    {
        address = (address << 8) | bytes[i];
    }
    mMacAddress = address;
    mEXMacAddressBase = address + 1;
    ReportMacAddress("GigaVNX MAC Address: %s", mMacAddress);
    ReportMacAddress("EX MAC Address Base: %s", mEXMacAddressBase);
}

void cReridOdoMacAddressManager::ReportMacAddress(const char* format, unsigned long long address)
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
