#include "Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"

#include "Surface/SoftControls/IPCtlrSurfaceManager.h"

cIPCtlrSurfaceManagerHolder::cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager&,
                                                         const cSurfaceSceneSafesOrRecallFilter&,
                                                         const cSurfaceSceneSafesOrRecallFilter&)
    : cIPCtlrManagerHolderBase(name)
{
    CreateManagers("Surface",
                   [](const char* managerName, eIPControllerManagerType type, UWORD slot,
                      UWORD numberOfParameters) -> cIPCtlrManager*
                   { return new cIPCtlrSurfaceManager(managerName, type, slot, numberOfParameters); });
}

cIPCtlrSurfaceManagerHolder::~cIPCtlrSurfaceManagerHolder()
{
    Unregister();
}
