#pragma once

#include "QZTCommon/ReridOdo/ReridOdoSceneSafesOrRecallFilter.h"
#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QZTCommon/Surface/SurfaceScene.h"

#include <memory>
#include <vector>

// The client of a surface's scene manager: surface scenes with their
// one-message recall filter, and the undo indicator.
class cSurfaceSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* name,
                                         const char* prefix, const char* managerName);
    ~cSurfaceSceneManagerIntermediateData() override;

    void SetSurfaceRecallFilter(UWORD scene, const cSurfaceSceneSafesOrRecallFilter& filter);
    cSurfaceSceneSafesOrRecallFilter GetSurfaceRecallFilter();
    void SetSurfaceScene(UWORD number, cSurfaceScene& scene);
    // Both filters or neither.
    void UpdateScenes(const QList<int>& scenes, const cSurfaceSceneSafesOrRecallFilter* filter,
                      const cReridOdoSceneSafesOrRecallFilter* otherFilter);
    const cSurfaceScene& GetReceivedScene() const { return *mReceivedScene; }

protected:
    cScene& DownloadTarget() override { return *mReceivedScene; }
    void GotSceneRecallFilter(cTVNetMessage& message) override;
    void CopyFilterStarted() override { mParent->SurfaceCopyFilterStarted(); }
    void CopyFilterProgressUpdated(UBYTE progress) override { mParent->SurfaceCopyFilterProgressUpdated(progress); }
    void CopyFilterComplete() override { mParent->SurfaceCopyFilterComplete(); }
    void RemoveUndoIndicator() override { mParent->SurfaceRemoveUndoIndicator(); }
    void TakeQueuedRequest() override;

private:
    struct sUpdateRequest
    {
        QList<int> mScenes;
        std::unique_ptr<cSurfaceSceneSafesOrRecallFilter> mFilter;
        std::unique_ptr<cReridOdoSceneSafesOrRecallFilter> mOtherFilter;
    };
    struct sRecallFilterRequest
    {
        UWORD mScene;
        cSurfaceSceneSafesOrRecallFilter mFilter;
    };

    void SetSurfaceRecallFilterInternal(UWORD scene, const cSurfaceSceneSafesOrRecallFilter& filter);
    void UpdateScenesInternal(const QList<int>& scenes, const cSurfaceSceneSafesOrRecallFilter* filter,
                              const cReridOdoSceneSafesOrRecallFilter* otherFilter);

    std::unique_ptr<cSurfaceScene> mReceivedScene = std::make_unique<cSurfaceScene>();
    cSurfaceSceneSafesOrRecallFilter mReceivedRecallFilter;
    QMutex mFilterLock;
    std::vector<sUpdateRequest> mUpdateRequests;
    std::vector<sRecallFilterRequest> mRecallFilterRequests;
};
