#pragma once

#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "TVNet/Core/NetObject.h"

class cSurface;
class cSceneStorageManagerBase;

// The surface's scenes: store, recall and their safes.
//
// Not finished: it registers and holds the scene safes filter it hands to the soft
// control managers; the scenes come with the surface scenes.
class cQZTSurfaceSceneManager : public cNetObject
{
public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 1;

    cQZTSurfaceSceneManager(const char* name, cSurface* surface, cSceneStorageManagerBase* storageManager);
    ~cQZTSurfaceSceneManager() override;

    void CreateAssignments() {}

    const cSurfaceSceneSafesOrRecallFilter& GetSceneSafesFilter() const { return mSceneSafesFilter; }

private:
    cSurfaceSceneSafesOrRecallFilter mSceneSafesFilter;
};
