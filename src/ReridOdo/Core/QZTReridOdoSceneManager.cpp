#include "ReridOdo/Core/QZTReridOdoSceneManager.h"

cQZTReridOdoSceneManager::cQZTReridOdoSceneManager(const char* name, cKRBox*, cQZTSceneStorageManager*,
                                                   cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cQZTReridOdoSceneManager::~cQZTReridOdoSceneManager()
{
    Unregister();
}
