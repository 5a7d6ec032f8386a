#include "Surface/Core/SurfaceSceneSafeManager.h"

cSurfaceSceneSafeManager::cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cSurfaceSceneSafeManager::~cSurfaceSceneSafeManager()
{
    Unregister();
}
