#include "Surface/Core/DiagnosticModeManager.h"

cDiagnosticModeManager::cDiagnosticModeManager(const char* name, const cSurfaceHardwareDiscovery&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cDiagnosticModeManager::~cDiagnosticModeManager()
{
    Unregister();
}
