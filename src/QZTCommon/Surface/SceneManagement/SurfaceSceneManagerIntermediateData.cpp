#include "QZTCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"

#include "QZTCommon/ReridOdo/ReridOdoScene.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

#include <cstring>

namespace
{
constexpr int OTHER_SECTION = 6;
} // namespace

cSurfaceSceneManagerIntermediateData::cSurfaceSceneManagerIntermediateData(cSceneManagerIntermediateDataParent* parent,
                                                                           const char* name, const char* prefix,
                                                                           const char* managerName)
    : cSceneManagerIntermediateData(parent, SURFACE_SCENE_DATA, name, prefix, managerName)
{
}

cSurfaceSceneManagerIntermediateData::~cSurfaceSceneManagerIntermediateData()
{
    Unregister();
}

void cSurfaceSceneManagerIntermediateData::TakeQueuedRequest()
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
        UpdateScenesInternal(request.mScenes, request.mFilter.get(), request.mOtherFilter.get());
    }
    else if (TakeRequestOfKind(REQUEST_SET_RECALL_FILTER) && !mRecallFilterRequests.empty())
    {
        const sRecallFilterRequest request = mRecallFilterRequests.front();
        mRecallFilterRequests.erase(mRecallFilterRequests.begin());
        SetSurfaceRecallFilterInternal(request.mScene, request.mFilter);
    }
}

void cSurfaceSceneManagerIntermediateData::SetSurfaceRecallFilter(UWORD scene,
                                                                  const cSurfaceSceneSafesOrRecallFilter& filter)
{
    QMutexLocker lock(&mEditLock);
    mRecallFilterRequests.push_back({scene, filter});
    QueueRequest(REQUEST_SET_RECALL_FILTER);
}

void cSurfaceSceneManagerIntermediateData::SetSurfaceRecallFilterInternal(
    UWORD scene, const cSurfaceSceneSafesOrRecallFilter& filter)
{
    if (!CheckState(STATE_IDLE) || scene >= NUMBER_OF_SCENES || !IsFound())
    {
        return;
    }
    cTVNetMessage message(UWORD(2 + cSurfaceSceneSafesOrRecallFilter::GetMessageLength()));
    message.SetDataBufferUWORD(scene, 0);
    int offset = 2;
    filter.AddSceneSafesOrRecallFilterToTVNetMessage(message, offset);
    SendToManager(message, SET_RECALL_FILTERS);
}

cSurfaceSceneSafesOrRecallFilter cSurfaceSceneManagerIntermediateData::GetSurfaceRecallFilter()
{
    QMutexLocker lock(&mFilterLock);
    return mReceivedRecallFilter;
}

void cSurfaceSceneManagerIntermediateData::GotSceneRecallFilter(cTVNetMessage& message)
{
    SetState(STATE_IDLE);
    bool read = false;
    {
        QMutexLocker lock(&mFilterLock);
        int offset = 0;
        read = message.GetLength() == cSurfaceSceneSafesOrRecallFilter::GetMessageLength() &&
               mReceivedRecallFilter.GetSceneSafesOrRecallFilterFromTVNetMessage(message, offset);
    }
    if (!read)
    {
        TRACE_ERROR("Failed to get scene recall filter");
        return;
    }
    mParent->SceneRecallFilterReceived(mTarget, mRecallFilterScene);
}

void cSurfaceSceneManagerIntermediateData::SetSurfaceScene(UWORD number, cSurfaceScene& scene)
{
    if (!StartSceneUpload(number, scene.GetHeader()))
    {
        return;
    }
    cTVNetMessage filter;
    scene.CreateRecallFilterPartMessage(0, filter);
    SendToManager(filter, SCENE_UPLOAD_PART);
    SendSceneData(scene.GetData());
}

void cSurfaceSceneManagerIntermediateData::UpdateScenes(const QList<int>& scenes,
                                                        const cSurfaceSceneSafesOrRecallFilter* filter,
                                                        const cReridOdoSceneSafesOrRecallFilter* otherFilter)
{
    QMutexLocker lock(&mEditLock);
    const bool both = filter && otherFilter;
    mUpdateRequests.push_back({scenes, both ? std::make_unique<cSurfaceSceneSafesOrRecallFilter>(*filter) : nullptr,
                               both ? std::make_unique<cReridOdoSceneSafesOrRecallFilter>(*otherFilter) : nullptr});
    QueueRequest(REQUEST_UPDATE_SCENES);
}

void cSurfaceSceneManagerIntermediateData::UpdateScenesInternal(const QList<int>& scenes,
                                                                const cSurfaceSceneSafesOrRecallFilter* filter,
                                                                const cReridOdoSceneSafesOrRecallFilter* otherFilter)
{
    if (!CheckState(STATE_IDLE) || !IsFound())
    {
        return;
    }
    SetState(STATE_UPDATING_SCENES);
    cTVNetMessage other;
    if (filter && otherFilter)
    {
        cReridOdoScene::CreateFilterPartMessage(*otherFilter, OTHER_SECTION, other);
    }
    const int listLength = 2 + 2 * scenes.size();
    const int filterLength = filter && otherFilter ? cSurfaceSceneSafesOrRecallFilter::GetMessageLength() : 0;
    cTVNetMessage message(UWORD(listLength + filterLength + other.GetLength()));
    message.SetDataBufferUWORD(UWORD(scenes.size()), 0);
    for (int i = 0; i < scenes.size(); ++i)
    {
        message.SetDataBufferUWORD(UWORD(scenes[i]), 2 + 2 * i);
    }
    if (filter && otherFilter)
    {
        int offset = listLength;
        filter->AddSceneSafesOrRecallFilterToTVNetMessage(message, offset);
        std::memcpy(message.GetData() + offset, other.GetData(), other.GetLength());
    }
    SendToManager(message, APPLY_SCENE_UPDATE);
}
