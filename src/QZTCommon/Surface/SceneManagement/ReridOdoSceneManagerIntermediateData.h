#pragma once

#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "QZTCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"

#include <QMap>

#include <memory>

// The client of the rack's scene manager: rack scenes with their eight-part
// recall filters, the active scene's cross-fade time sent with a hold-off,
// and the power-up scene.
class cReridOdoSceneManagerIntermediateData : public cSceneManagerIntermediateData
{
public:
    static constexpr int CROSS_FADE_SEND_PERIOD_TICKS = 10;
    static constexpr unsigned CROSS_FADE_HOLD_OFF_MS = 201;

    cReridOdoSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent, const char* name,
                                          const char* prefix, const char* managerName);
    ~cReridOdoSceneManagerIntermediateData() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

    void SetReridOdoRecallFilter(UWORD scene, const cReridOdoSceneSafesOrRecallFilter& filter);
    cReridOdoSceneSafesOrRecallFilter GetReridOdoRecallFilter();
    void SetReridOdoScene(UWORD number, cReridOdoScene& scene);
    void UpdateScenes(const QList<int>& scenes, const cReridOdoSceneSafesOrRecallFilter* filter);
    void SetPowerUpScene(UWORD scene);
    UWORD GetPowerUpScene();
    // The owner calls it when its current scene changes.
    void UpdateCrossfadeTime(UWORD scene) override;
    // Read after SceneReceived, on the dispatcher thread.
    const cReridOdoScene& GetReceivedScene() const { return *mReceivedScene; }

protected:
    cScene& DownloadTarget() override { return *mReceivedScene; }
    void GotSceneRecallFilter(cTVNetMessage& message) override;
    void CopyFilterStarted() override { mParent->ReridOdoCopyFilterStarted(); }
    void CopyFilterProgressUpdated(UBYTE progress) override { mParent->ReridOdoCopyFilterProgressUpdated(progress); }
    void CopyFilterComplete() override { mParent->ReridOdoCopyFilterComplete(); }
    void RemoveUndoIndicator() override {}
    void QueueCurrentSceneCrossfadeTime(cTVNetMessage& message) override;
    void TakeQueuedRequest() override;

private:
    struct sPendingCrossFade
    {
        UWORD mTime;
        int mQueuedTick;
    };
    struct sUpdateRequest
    {
        QList<int> mScenes;
        std::unique_ptr<cReridOdoSceneSafesOrRecallFilter> mFilter;
    };
    struct sRecallFilterRequest
    {
        UWORD mScene;
        std::unique_ptr<cReridOdoSceneSafesOrRecallFilter> mFilter;
    };

    void SetReridOdoRecallFilterInternal(UWORD scene, const cReridOdoSceneSafesOrRecallFilter& filter);
    void UpdateScenesInternal(const QList<int>& scenes, const cReridOdoSceneSafesOrRecallFilter* filter);
    void SendFilter(const cReridOdoSceneSafesOrRecallFilter& filter, UWORD method);
    void SendPendingCrossfadeTimesToSceneManager();
    void PowerUpSceneChanged(const cTVNetMessage& message);

    std::unique_ptr<cReridOdoScene> mReceivedScene = std::make_unique<cReridOdoScene>();
    int mTickCounter = 0;
    cReridOdoSceneSafesOrRecallFilter mReceivedRecallFilter;
    QMutex mFilterLock;
    QMap<UWORD, sPendingCrossFade> mPendingCrossFades;
    UWORD mPowerUpScene = 0xFFFF;
    QMutex mPowerUpLock;
    std::vector<sUpdateRequest> mUpdateRequests;
    std::vector<sRecallFilterRequest> mRecallFilterRequests;
};
