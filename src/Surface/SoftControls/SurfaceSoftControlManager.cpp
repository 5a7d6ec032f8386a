#include "Surface/SoftControls/SurfaceSoftControlManager.h"

#include <cstring>

cSurfaceSoftControlManager::cSurfaceSoftControlManager(cNonVolatileStorageManager&,
                                                       const cSurfaceSceneSafesOrRecallFilter&)
{
}

void cSurfaceSoftControlManager::MixerConfigurationChanged(bool loading)
{
    ++mMixerConfigurationChanges;
    mLastLoading = loading;
}

void cSurfaceSoftControlManager::SetRecallFilter(const UBYTE* flags)
{
    std::memcpy(mRecallFilter, flags, sizeof(mRecallFilter));
}

bool cSurfaceSoftControlManager::GetRecallFilter(int index) const
{
    return index >= 0 && index < RECALL_FILTER_SIZE && mRecallFilter[index] != 0;
}
