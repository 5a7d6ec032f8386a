#include "ReridOdo/Core/IPCtlrReridOdoManager.h"

cIPCtlrReridOdoManager::cIPCtlrReridOdoManager(const char* name, eIPControllerManagerType type, UWORD slot,
                                               UWORD numberOfParameters)
    : cIPCtlrManager(name, type, slot, numberOfParameters)
{
}

cIPCtlrReridOdoManager::~cIPCtlrReridOdoManager()
{
    Unregister();
}
