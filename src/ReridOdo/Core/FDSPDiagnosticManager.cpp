#include "ReridOdo/Core/FDSPDiagnosticManager.h"

namespace
{
constexpr UBYTE PRIORITY = 32;
constexpr UBYTE KICK_PERIOD = 12;
} // namespace

cFDSPDiagnosticManager::cFDSPDiagnosticManager(cUSBManager* usbManager)
    : cNetObject("FDSP Diagnostic Manager", 0), cUSBDriverBase(usbManager)
{
    AddDriver(PRIORITY, KICK_PERIOD);
}

cFDSPDiagnosticManager::~cFDSPDiagnosticManager()
{
    Unregister();
}
