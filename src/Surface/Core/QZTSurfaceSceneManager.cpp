#include "Surface/Core/QZTSurfaceSceneManager.h"

cQZTSurfaceSceneManager::cQZTSurfaceSceneManager(const char* name, cSurface*, cSceneStorageManagerBase*)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cQZTSurfaceSceneManager::~cQZTSurfaceSceneManager()
{
    Unregister();
}
