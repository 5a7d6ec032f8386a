#include "ReridOdo/Core/SceneSafeManager.h"

cSceneSafeManager::cSceneSafeManager(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cSceneSafeManager::~cSceneSafeManager()
{
    Unregister();
}
