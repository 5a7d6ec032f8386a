#pragma once

#include "QZTCommon/SceneManager.h"
#include "QZTCommon/Surface/SurfaceScene.h"
#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include <QByteArray>
#include <vector>

class cSurface;
class cSceneStorageManagerBase;

// The surface's scenes of its own objects, with the surface's recall filter.
//
// Not finished: the objects that belong to a surface scene register themselves
// as their classes come; the surface's undo, preview, RTA wait and the objects
// a manual-scope update selects come with the surface scenes' own work.
class cQZTSurfaceSceneManager : public cSceneManager
{
public:
    static constexpr UWORD CACHE_SIZE = 685;

    cQZTSurfaceSceneManager(const char* name, cSurface* surface, cSceneStorageManagerBase* storageManager);

    void CreateAssignments() {}

    // The object's state is captured into every scene from now on.
    void AddSceneObject(const char* name);

    cScene& GetmScene() override { return mScene; }
    cScene& GetUploadScene() override { return mUploadScene; }
    const cSurfaceSceneSafesOrRecallFilter& GetSceneSafesFilter() const { return mSceneSafesFilter; }

protected:
    void AddAllObjectsToSceneQueue(sSceneObjectInfo& entry) override;
    void SetRecallFilters(UBYTE role) override;
    cScene& GetUpdateScene() override { return mUpdateScene; }
    // The update scene is kept apart from the current scene while others are
    // worked on.
    void LoadMemoryScene(UWORD scene) override;
    void CopymSceneToUpdateScene() override;

private:
    cSurface* mSurface;
    cSurfaceScene mScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
    cSurfaceSceneSafesOrRecallFilter mSceneSafesFilter;
    std::vector<QByteArray> mSceneObjects;
};
