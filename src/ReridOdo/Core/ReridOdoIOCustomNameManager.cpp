#include "ReridOdo/Core/ReridOdoIOCustomNameManager.h"

cReridOdoIOCustomNameManager::cReridOdoIOCustomNameManager(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cReridOdoIOCustomNameManager::~cReridOdoIOCustomNameManager()
{
    Unregister();
}
