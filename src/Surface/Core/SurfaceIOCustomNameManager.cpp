#include "Surface/Core/SurfaceIOCustomNameManager.h"

cSurfaceIOCustomNameManager::cSurfaceIOCustomNameManager(const char* name, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cSurfaceIOCustomNameManager::~cSurfaceIOCustomNameManager()
{
    Unregister();
}
