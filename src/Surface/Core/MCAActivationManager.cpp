#include "Surface/Core/MCAActivationManager.h"

cMCAActivationManager::cMCAActivationManager(cNonVolatileStorageManager&)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
}

cMCAActivationManager::~cMCAActivationManager()
{
    Unregister();
}
