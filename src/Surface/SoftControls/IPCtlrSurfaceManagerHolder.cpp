#include "Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"

cIPCtlrSurfaceManagerHolder::cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager&,
                                                         const cSurfaceSceneSafesOrRecallFilter&,
                                                         const cSurfaceSceneSafesOrRecallFilter&)
    : cNetObject(name, 0)
{
}

cIPCtlrSurfaceManagerHolder::~cIPCtlrSurfaceManagerHolder()
{
    Unregister();
}
