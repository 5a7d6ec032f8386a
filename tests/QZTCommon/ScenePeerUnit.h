#pragma once

#include "QZTCommon/SceneManager.h"
#include "QZTCommon/Surface/SurfaceScene.h"

// A unit's scene manager over surface scenes with no objects of its own: what
// the two processes of tst_SceneSyncOverTCP keep in step.
class cScenePeerManager : public cSceneManager
{
public:
    static constexpr const char* NAME = "Surface Scene Manager";

    explicit cScenePeerManager(cSceneStorageManagerBase* storage) : cSceneManager(NAME, storage, 16) {}

    cScene& GetmScene() override { return mScene; }
    cScene& GetUploadScene() override { return mUploadScene; }

protected:
    cScene& GetUpdateScene() override { return mUpdateScene; }
    void AddAllObjectsToSceneQueue(sSceneObjectInfo&) override {}
    void SetRecallFilters(UBYTE) override {}

private:
    cSurfaceScene mScene;
    cSurfaceScene mUploadScene;
    cSurfaceScene mUpdateScene;
};
