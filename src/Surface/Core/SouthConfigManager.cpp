#include "Surface/Core/SouthConfigManager.h"

cSouthConfigManager::cSouthConfigManager(const char* name, eSouthScreen screen) : cNetObject(name, 0), mScreen(screen)
{
}

cSouthConfigManager::~cSouthConfigManager()
{
    Unregister();
}
