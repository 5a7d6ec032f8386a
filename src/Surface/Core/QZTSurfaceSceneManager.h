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
// as their classes come; the surface's undo, preview and RTA wait come with the
// scene manager's remaining commands.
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

private:
    cSurface* mSurface;
    cSurfaceScene mScene;
    cSurfaceScene mUploadScene;
    cSurfaceSceneSafesOrRecallFilter mSceneSafesFilter;
    std::vector<QByteArray> mSceneObjects;
};
