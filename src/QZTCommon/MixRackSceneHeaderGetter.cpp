#include "QZTCommon/MixRackSceneHeaderGetter.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cMixRackSceneHeaderGetter::cMixRackSceneHeaderGetter(const char* name, const char* namePrefix)
    : cSeekObject(name, 1, false, 0), mNamePrefix(namePrefix ? namePrefix : "")
{
    SeekObject((mNamePrefix + SCENE_MANAGER_NAME).c_str());
}

cMixRackSceneHeaderGetter::~cMixRackSceneHeaderGetter()
{
    Unregister();
}

void cMixRackSceneHeaderGetter::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mSceneManagerConnection = connectionId;
    mSceneManagerHandle = handle;
    if (handle == INVALID_HANDLE)
    {
        return;
    }
    mSeeking = false;
    RequestSceneHeader(mHeadersFetched);
}

const cSceneHeader* cMixRackSceneHeaderGetter::GetSceneHeader(UWORD scene) const
{
    return scene < NUMBER_OF_SCENES ? &mSceneHeaders[scene] : nullptr;
}

void cMixRackSceneHeaderGetter::RequestSceneHeader(UWORD scene)
{
    cTVNetMessage request(2);
    request.SetDataBufferUWORD(scene, 0);
    request.mConnectionId = mSceneManagerConnection;
    request.mDestination = mSceneManagerHandle;
    request.mSource = mHandle;
    request.mMethod = HEADER_DOWNLOAD;
    SyscallSendMessage(request);
}

void cMixRackSceneHeaderGetter::EntrypointMessage(cTVNetMessage& message)
{
    if (!mSeeking && message.mMethod == M_REPLY_OK)
    {
        StoreSceneHeader(message);
        return;
    }
    if (!mSeeking && message.mMethod == M_REPLY_FAIL)
    {
        // The walk stops at the scene that failed.
        return;
    }
    if (message.mMethod == SCENE_HEADER_CHANGED)
    {
        SceneHeaderChanged(message);
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

void cMixRackSceneHeaderGetter::StoreSceneHeader(const cTVNetMessage& message)
{
    if (!mHeadersToRefresh.empty())
    {
        mSceneHeaders[mHeadersToRefresh.front()].UnpackTVNetMessage(message);
        mHeadersToRefresh.pop_front();
        if (!mHeadersToRefresh.empty())
        {
            RequestSceneHeader(mHeadersToRefresh.front());
        }
        return;
    }
    if (mHeadersFetched >= NUMBER_OF_SCENES)
    {
        TRACE_ERROR("Scene header reply with no request");
        return;
    }
    mSceneHeaders[mHeadersFetched].UnpackTVNetMessage(message);
    ++mHeadersFetched;
    if (mHeadersFetched < NUMBER_OF_SCENES)
    {
        RequestSceneHeader(mHeadersFetched);
        return;
    }
    QueueLinkCommand((mNamePrefix + SCENE_MANAGER_NAME).c_str(), MANAGER_HEADER_CHANGED_PARAMETER, GetName(),
                     SCENE_HEADER_CHANGED, false, false, false);
}

void cMixRackSceneHeaderGetter::SceneHeaderChanged(const cTVNetMessage& message)
{
    const UWORD scene = message.GetDataBufferUWORD(0);
    if (message.GetLength() < 2 || scene >= NUMBER_OF_SCENES)
    {
        TRACE_ERROR("SceneHeaderChanged invalid Scene: %d", message.GetLength() < 2 ? -1 : int(scene));
        return;
    }
    const bool wasIdle = mHeadersToRefresh.empty();
    mHeadersToRefresh.push_back(scene);
    if (wasIdle)
    {
        RequestSceneHeader(scene);
    }
}
