#include "Surface/SoftControls/SoftRotaryControlManager.h"

cSoftRotaryControlManager::cSoftRotaryControlManager(cNonVolatileStorageManager&,
                                                     const cSurfaceSceneSafesOrRecallFilter& sceneSafesFilter)
    : mSceneSafesFilter(sceneSafesFilter)
{
}
