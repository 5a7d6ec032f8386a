#include "Surface/Core/SurfaceSwitchManager.h"

cSurfaceSwitchManager::cSurfaceSwitchManager(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cSurfaceSwitchManager::~cSurfaceSwitchManager()
{
    Unregister();
}
