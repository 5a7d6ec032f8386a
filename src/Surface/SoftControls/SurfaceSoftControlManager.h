#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's soft keys.
// Not finished: keeps its recall filter and the last mixer configuration event;
// the soft keys and their functions come with the soft controls.
class cSurfaceSoftControlManager
{
public:
    static constexpr int RECALL_FILTER_SIZE = 26;

    cSurfaceSoftControlManager(cNonVolatileStorageManager& storage,
                               const cSurfaceSceneSafesOrRecallFilter& sceneFilter);

    cSurfaceSoftControlManager(const cSurfaceSoftControlManager&) = delete;
    cSurfaceSoftControlManager& operator=(const cSurfaceSoftControlManager&) = delete;

    void RoleChanged() {}
    void MixerConfigurationChanged(bool loading);
    void InputConfigurationChanged() {}

    // Takes RECALL_FILTER_SIZE flag bytes.
    void SetRecallFilter(const UBYTE* flags);
    bool GetRecallFilter(int index) const;
    int GetNumberOfMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    bool GetLastLoading() const { return mLastLoading; }

private:
    UBYTE mRecallFilter[RECALL_FILTER_SIZE] = {};
    int mMixerConfigurationChanges = 0;
    bool mLastLoading = false;
};
