#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's soft rotaries.
//
// Not finished: it keeps its recall filter only; the soft rotaries come with
// the soft controls.
class cSoftRotaryControlManager
{
public:
    static constexpr int RECALL_FILTER_SIZE = 6;

    cSoftRotaryControlManager(cNonVolatileStorageManager& storage,
                              const cSurfaceSceneSafesOrRecallFilter& sceneSafesFilter);

    UBYTE* GetRecallFilter() { return mRecallFilter; }
    const cSurfaceSceneSafesOrRecallFilter& GetSceneSafesFilter() const { return mSceneSafesFilter; }

private:
    const cSurfaceSceneSafesOrRecallFilter& mSceneSafesFilter;
    UBYTE mRecallFilter[RECALL_FILTER_SIZE] = {};
};
