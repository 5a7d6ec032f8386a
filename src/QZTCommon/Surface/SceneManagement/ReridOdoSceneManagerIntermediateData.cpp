#include "QZTCommon/Surface/SceneManagement/ReridOdoSceneManagerIntermediateData.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

namespace
{
constexpr int MS_PER_TICK = 20;
} // namespace

cReridOdoSceneManagerIntermediateData::cReridOdoSceneManagerIntermediateData(
    cSceneManagerIntermediateDataParent* parent, const char* name, const char* prefix, const char* managerName)
    : cSceneManagerIntermediateData(parent, RERIDODO_SCENE_DATA, name, prefix, managerName)
{
}

cReridOdoSceneManagerIntermediateData::~cReridOdoSceneManagerIntermediateData()
{
    Unregister();
}

void cReridOdoSceneManagerIntermediateData::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == POWER_UP_SCENE)
    {
        PowerUpSceneChanged(message);
        return;
    }
    cSceneManagerIntermediateData::EntrypointMessage(message);
}

void cReridOdoSceneManagerIntermediateData::ActionTick()
{
    if (mTickCounter % CROSS_FADE_SEND_PERIOD_TICKS == 0)
    {
        SendPendingCrossfadeTimesToSceneManager();
    }
    ++mTickCounter;
    cSceneManagerIntermediateData::ActionTick();
}

void cReridOdoSceneManagerIntermediateData::TakeQueuedRequest()
{
    if (GetState() != STATE_IDLE)
    {
        return;
    }
    QMutexLocker lock(&mEditLock);
    if (TakeRequestOfKind(REQUEST_UPDATE_SCENES) && !mUpdateRequests.empty())
    {
        const sUpdateRequest request = std::move(mUpdateRequests.front());
        mUpdateRequests.erase(mUpdateRequests.begin());
        UpdateScenesInternal(request.mScenes, request.mFilter.get());
    }
    else if (TakeRequestOfKind(REQUEST_SET_RECALL_FILTER) && !mRecallFilterRequests.empty())
    {
        const sRecallFilterRequest request = std::move(mRecallFilterRequests.front());
        mRecallFilterRequests.erase(mRecallFilterRequests.begin());
        SetReridOdoRecallFilterInternal(request.mScene, *request.mFilter);
    }
}

void cReridOdoSceneManagerIntermediateData::SendFilter(const cReridOdoSceneSafesOrRecallFilter& filter, UWORD method)
{
    for (int part = 0; part < cReridOdoScene::NUMBER_OF_FILTER_PARTS; ++part)
    {
        cTVNetMessage message;
        cReridOdoScene::CreateFilterPartMessage(filter, part, message);
        SendToManager(message, method);
    }
}

void cReridOdoSceneManagerIntermediateData::SetReridOdoRecallFilter(UWORD scene,
                                                                    const cReridOdoSceneSafesOrRecallFilter& filter)
{
    QMutexLocker lock(&mEditLock);
    mRecallFilterRequests.push_back({scene, std::make_unique<cReridOdoSceneSafesOrRecallFilter>(filter)});
    QueueRequest(REQUEST_SET_RECALL_FILTER);
}

void cReridOdoSceneManagerIntermediateData::SetReridOdoRecallFilterInternal(
    UWORD scene, const cReridOdoSceneSafesOrRecallFilter& filter)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !IsFound())
    {
        return;
    }
    cTVNetMessage number(2);
    number.SetDataBufferUWORD(scene, 0);
    SendToManager(number, SET_RECALL_FILTERS);
    SendFilter(filter, SET_RECALL_FILTERS);
}

cReridOdoSceneSafesOrRecallFilter cReridOdoSceneManagerIntermediateData::GetReridOdoRecallFilter()
{
    QMutexLocker lock(&mFilterLock);
    return mReceivedRecallFilter;
}

// Eight sections in order; one of the wrong length ends the download, so
// that the rest is not read as the wrong sections.
void cReridOdoSceneManagerIntermediateData::GotSceneRecallFilter(cTVNetMessage& message)
{
    QMutexLocker lock(&mFilterLock);
    const int part = mReplyPartCounter;
    if (part >= cReridOdoScene::NUMBER_OF_FILTER_PARTS)
    {
        return;
    }
    if (!cReridOdoScene::UnpackFilterPartMessage(mReceivedRecallFilter, part, message))
    {
        TRACE_ERROR("Failed to get scene recall filter");
        mReplyPartCounter = 0;
        SetState(STATE_IDLE);
        return;
    }
    if (part + 1 < cReridOdoScene::NUMBER_OF_FILTER_PARTS)
    {
        ++mReplyPartCounter;
        return;
    }
    mReplyPartCounter = 0;
    mParent->SceneRecallFilterReceived(mTarget, mRecallFilterScene);
    SetState(STATE_IDLE);
}

void cReridOdoSceneManagerIntermediateData::SetReridOdoScene(UWORD number, cReridOdoScene& scene)
{
    if (!StartSceneUpload(number, scene.GetHeader()))
    {
        return;
    }
    SendFilter(scene.GetRecallFilter(), SCENE_UPLOAD_PART);
    SendSceneData(scene.GetData());
}

void cReridOdoSceneManagerIntermediateData::UpdateScenes(const QList<int>& scenes,
                                                         const cReridOdoSceneSafesOrRecallFilter* filter)
{
    QMutexLocker lock(&mEditLock);
    mUpdateRequests.push_back(
        {scenes, filter ? std::make_unique<cReridOdoSceneSafesOrRecallFilter>(*filter) : nullptr});
    QueueRequest(REQUEST_UPDATE_SCENES);
}

void cReridOdoSceneManagerIntermediateData::UpdateScenesInternal(const QList<int>& scenes,
                                                                 const cReridOdoSceneSafesOrRecallFilter* filter)
{
    if (!CheckState(STATE_IDLE) || !IsFound())
    {
        return;
    }
    SetState(STATE_UPDATING_SCENES);
    cTVNetMessage list(UWORD(2 + 2 * scenes.size()));
    list.SetDataBufferUWORD(UWORD(scenes.size()), 0);
    for (int i = 0; i < scenes.size(); ++i)
    {
        list.SetDataBufferUWORD(UWORD(scenes[i]), 2 + 2 * i);
    }
    SendToManager(list, APPLY_SCENE_UPDATE);
    if (filter)
    {
        SendFilter(*filter, APPLY_SCENE_UPDATE);
    }
}

// ---- Cross-fade time of the active scene

void cReridOdoSceneManagerIntermediateData::QueueCurrentSceneCrossfadeTime(cTVNetMessage& message)
{
    const UWORD scene = mParent->GetActiveSceneNumber();
    if (message.GetLength() < 2 || scene >= NUMBER_OF_SCENES)
    {
        return;
    }
    mPendingCrossFades[scene] = {message.GetDataBufferUWORD(0), mTickCounter};
}

// Only the last value of a burst goes out, once the control has rested.
void cReridOdoSceneManagerIntermediateData::SendPendingCrossfadeTimesToSceneManager()
{
    if (GetState() != STATE_IDLE || mPendingCrossFades.isEmpty())
    {
        return;
    }
    for (auto entry = mPendingCrossFades.begin(); entry != mPendingCrossFades.end();)
    {
        const unsigned age = unsigned(mTickCounter - entry->mQueuedTick) * MS_PER_TICK;
        if (age < CROSS_FADE_HOLD_OFF_MS)
        {
            ++entry;
            continue;
        }
        if (entry.key() < NUMBER_OF_SCENES)
        {
            cTVNetMessage change(4);
            change.SetDataBufferUWORD(entry.key(), 0);
            change.SetDataBufferUWORD(entry->mTime, 2);
            SendToManager(change, SET_SCENE_CROSS_FADE_TIME);
        }
        entry = mPendingCrossFades.erase(entry);
    }
}

void cReridOdoSceneManagerIntermediateData::UpdateCrossfadeTime(UWORD scene)
{
    if (mPendingCrossFades.contains(scene) || scene >= NUMBER_OF_SCENES || scene != mParent->GetActiveSceneNumber())
    {
        return;
    }
    cTVNetMessage time(2);
    time.SetDataBufferUWORD(GetCrossFadeTime(scene), 0);
    InformOwnParameter(ACTIVE_SCENE_CROSS_FADE_TIME, time, false);
}

// ---- Power-up scene

void cReridOdoSceneManagerIntermediateData::SetPowerUpScene(UWORD scene)
{
    {
        QMutexLocker lock(&mPowerUpLock);
        if (scene == mPowerUpScene)
        {
            return;
        }
        mPowerUpScene = scene;
    }
    cTVNetMessage message(2);
    message.SetDataBufferUWORD(scene, 0);
    InformOwnParameter(POWER_UP_SCENE, message, true);
}

UWORD cReridOdoSceneManagerIntermediateData::GetPowerUpScene()
{
    QMutexLocker lock(&mPowerUpLock);
    return mPowerUpScene;
}

void cReridOdoSceneManagerIntermediateData::PowerUpSceneChanged(const cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        return;
    }
    {
        QMutexLocker lock(&mPowerUpLock);
        if (message.GetDataBufferUWORD(0) == mPowerUpScene)
        {
            return;
        }
        mPowerUpScene = message.GetDataBufferUWORD(0);
    }
    mParent->PowerUpSceneChanged();
}
