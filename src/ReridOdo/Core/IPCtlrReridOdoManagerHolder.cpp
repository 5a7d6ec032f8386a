#include "ReridOdo/Core/IPCtlrReridOdoManagerHolder.h"

#include "ReridOdo/Core/IPCtlrReridOdoManager.h"

cIPCtlrReridOdoManagerHolder::cIPCtlrReridOdoManagerHolder(const char* name) : cIPCtlrManagerHolderBase(name)
{
    CreateManagers("ReridOdo",
                   [](const char* managerName, eIPControllerManagerType type, UWORD slot,
                      UWORD numberOfParameters) -> cIPCtlrManager*
                   { return new cIPCtlrReridOdoManager(managerName, type, slot, numberOfParameters); });
}

cIPCtlrReridOdoManagerHolder::~cIPCtlrReridOdoManagerHolder()
{
    Unregister();
}
