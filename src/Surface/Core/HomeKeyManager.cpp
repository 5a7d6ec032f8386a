#include "Surface/Core/HomeKeyManager.h"

cHomeKeyManager::cHomeKeyManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cHomeKeyManager::~cHomeKeyManager()
{
    Unregister();
}
