#include "Surface/Core/ShowManagement/SceneImportManager.h"

cSceneImportManager::cSceneImportManager(cQZTSceneStorageManager*) : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSceneImportManager::~cSceneImportManager()
{
    Unregister();
}
