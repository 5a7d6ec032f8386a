#include "Surface/SoftControls/IPCtlrSurfaceManager.h"

cIPCtlrSurfaceManager::cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType type, UWORD slot,
                                             UWORD numberOfParameters)
    : cIPCtlrManager(name, type, slot, numberOfParameters)
{
}

cIPCtlrSurfaceManager::~cIPCtlrSurfaceManager()
{
    Unregister();
}
