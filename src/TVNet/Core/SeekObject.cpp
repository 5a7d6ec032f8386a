#include "TVNet/Core/SeekObject.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <cstring>

namespace
{
std::string HostOfPath(const char* path)
{
    const char* slash = std::strchr(path, '/');
    return slash ? std::string(path, slash - path) : std::string();
}
} // namespace

cSeekObject::cSeekObject(const char* name, int numberOfParameters, bool tick, UWORD cacheSize)
    : cNetObject(name, UWORD(numberOfParameters), tick, false), mCacheSize(cacheSize)
{
    if (mCacheSize > 0)
    {
        mCache = new cObjectHandleCache(mCacheSize);
    }
}

cSeekObject::~cSeekObject()
{
    delete mCache;
}

bool cSeekObject::SeekObject(const char* path)
{
    if (mSeeking)
    {
        return true;
    }
    mSeeking = true;
    mSoughtPathTooLong = strlcpy(mSoughtPath, path, PATH_SIZE) >= size_t(PATH_SIZE);
    if (mSoughtPathTooLong)
    {
        TRACE_ERROR("Object path too long: \"%s\"", mSoughtPath);
    }
    if (!mReplyOwed)
    {
        SendSeek();
    }
    return false;
}

void cSeekObject::SendSeek()
{
    mReplyOwed = true;
    mOwedReplyAbandoned = false;
    mOwedHost = HostOfPath(mSoughtPath);
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (mSoughtPathTooLong)
    {
        PostAnswer(LOCAL_CONNECTION_ID, M_REPLY_FAIL, INVALID_HANDLE);
    }
    else if (TryCacheFind(mSoughtPath, connectionId, handle))
    {
        PostAnswer(connectionId, M_REPLY_OK, handle);
    }
    else
    {
        FindObject(mSoughtPath);
    }
}

void cSeekObject::FindObject(const char* path)
{
    mReplyMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mReplyMessage.mDestination = REGISTRY_HANDLE;
    mReplyMessage.mMethod = M_REG_FIND_OBJECT;
    mReplyMessage.SetLength(UWORD(std::strlen(path) + 1));
    mReplyMessage.SetDataBufferString(path, 0);
    if (gRegistryRouter)
    {
        gRegistryRouter->PostLocalMessage(mReplyMessage);
    }
}

// Answers that do not come from the router are delivered like its replies, so
// the subclass always hears on the dispatcher thread. A cached answer is 3
// bytes long, which keeps it out of the cache a second time.
void cSeekObject::PostAnswer(UWORD connectionId, UWORD method, UWORD handle)
{
    mAnswerMessage.mConnectionId = connectionId;
    mAnswerMessage.mDestination = mHandle;
    mAnswerMessage.mSource = REGISTRY_HANDLE;
    mAnswerMessage.mMethod = method;
    if (method == M_REPLY_OK)
    {
        mAnswerMessage.SetLength(3);
        mAnswerMessage.SetDataBufferUWORD(handle, 0);
    }
    else
    {
        mAnswerMessage.SetLength(0);
    }
    if (gRegistryRouter)
    {
        gRegistryRouter->PostLocalMessage(mAnswerMessage);
    }
}

void cSeekObject::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case M_REPLY_OK:
    case M_REPLY_FAIL:
        ReplyArrived(message);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

// A local object is answered by this process's router; a remote one by the
// unit's router, or with a failure by ours when the unit cannot be reached.
bool cSeekObject::ReplyFitsSeek(const cTVNetMessage& message) const
{
    if (message.mSource != REGISTRY_HANDLE)
    {
        return false;
    }
    if (mOwedHost.empty())
    {
        return message.mConnectionId == LOCAL_CONNECTION_ID;
    }
    return message.mMethod == M_REPLY_FAIL || message.mConnectionId != LOCAL_CONNECTION_ID;
}

void cSeekObject::ReplyArrived(const cTVNetMessage& message)
{
    if (!mReplyOwed || !ReplyFitsSeek(message))
    {
        TRACE_DEBUG("\"%s\" dropped a reply it was not waiting for, Method: %d, ConnId: %d", GetName(), message.mMethod,
                    message.mConnectionId);
        return;
    }
    mReplyOwed = false;
    if (mOwedReplyAbandoned)
    {
        mOwedReplyAbandoned = false;
        if (mSeeking)
        {
            SendSeek();
        }
        return;
    }
    mSeeking = false;

    // The subclass may start its next seek from FoundObject.
    char path[PATH_SIZE];
    strlcpy(path, mSoughtPath, PATH_SIZE);
    UWORD connectionId = INVALID_CONNECTION_ID;
    UWORD handle = INVALID_HANDLE;
    if (message.mMethod == M_REPLY_OK)
    {
        connectionId = message.mConnectionId;
        handle = message.GetDataBufferUWORD(0);
        if (handle == REGISTRY_HANDLE || handle > MAX_HANDLE)
        {
            TRACE_ERROR("Find of \"%s\" answered with invalid handle 0x%X, ConnId: %d", path, handle, connectionId);
            connectionId = INVALID_CONNECTION_ID;
            handle = INVALID_HANDLE;
        }
        else if (mCache && message.GetLength() == 2)
        {
            AddObjectToCache(path, connectionId, handle);
        }
    }
    FoundObject(path, connectionId, handle);
}

void cSeekObject::AbandonSeek()
{
    if (mSeeking && mReplyOwed)
    {
        mOwedReplyAbandoned = true;
    }
    mSeeking = false;
}

void cSeekObject::ReleaseSeekOnConnection(UWORD connectionId)
{
    if (!mReplyOwed || mOwedHost.empty() || connectionId == LOCAL_CONNECTION_ID)
    {
        return;
    }
    if (GetConnectionHostName(connectionId) == mOwedHost)
    {
        // From now on only this stand-in answer is taken, whatever else is
        // still buffered for the lost connection.
        mOwedHost.clear();
        PostAnswer(LOCAL_CONNECTION_ID, M_REPLY_FAIL, INVALID_HANDLE);
    }
}

std::string cSeekObject::GetConnectionHostName(UWORD connectionId)
{
    return NetworkGetHostNameFromConnId(connectionId);
}

void cSeekObject::ConnectionTerminated(UWORD connectionId, bool flag)
{
    cNetObject::ConnectionTerminated(connectionId, flag);
    ClearObjectCache(connectionId);
    ReleaseSeekOnConnection(connectionId);
}

void cSeekObject::ClearObjectCache(UWORD connectionId)
{
    if (mCache)
    {
        mCache->ClearObjectCache(connectionId);
    }
}

bool cSeekObject::TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle)
{
    return mCache && mCache->TryCacheFind(path, connectionId, handle);
}

void cSeekObject::AddObjectToCache(const char* path, UWORD connectionId, UWORD handle)
{
    if (mCache)
    {
        mCache->AddObjectToCache(path, connectionId, handle);
    }
}
