#include "TVNet/Core/SystemBuilder.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>
#include <cstring>

namespace
{
const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}

// A path without "/" names a unit as a whole.
bool PathNamesUnit(const char* path, const char* hostName)
{
    const size_t length = std::strcspn(path, "/");
    return hostName[0] != '\0' && std::strlen(hostName) == length && std::strncmp(path, hostName, length) == 0;
}
} // namespace

const cSystemBuilder::sSystemBuilderCell cSystemBuilder::FSM[NUMBER_OF_STATES][NUMBER_OF_EVENTS] = {
    // eObjectFound, eObjectNotFound, eStartLink
    {{eIdle, ACTION_ERROR}, {eIdle, ACTION_ERROR}, {eFindingSource, ACTION_FIND_SOURCE}},
    {{eFindingDestination, ACTION_STORE_SOURCE_FIND_DESTINATION},
     {eFindingSource, ACTION_FIND_SOURCE},
     {eFindingSource, ACTION_FIND_SOURCE}},
    {{eIdle, ACTION_STORE_DESTINATION_MAKE_LINK},
     {eFindingDestination, ACTION_FIND_DESTINATION},
     {eFindingSource, ACTION_FIND_SOURCE}},
};

cSystemBuilder::cSystemBuilder(const char* name, int numberOfParameters, UWORD cacheSize,
                               cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                               cConnectionTerminatedBehaviourDelegate* delegate)
    : cSeekObject(name, numberOfParameters, false, cacheSize), mBehaviour(behaviour), mDelegate(delegate),
      mRemoteCache(cacheSize)
{
    mRetryTimer.setSingleShot(true);
    mRetryTimer.setInterval(SEEK_RETRY_INTERVAL_MS);
    QObject::connect(&mRetryTimer, &QTimer::timeout, &mRetryTimer, [this]() { RetrySeek(); });
}

cSystemBuilder::~cSystemBuilder()
{
    Unregister();
}

void cSystemBuilder::ActionTick() {}

void cSystemBuilder::EnterBusy()
{
    mBusy = true;
}

void cSystemBuilder::ExitBusy()
{
    mBusy = false;
}

cSystemBuilder::eSystemBuilderState cSystemBuilder::GetState()
{
    QMutexLocker lock(&mCommandLock);
    return mState;
}

void cSystemBuilder::AddLinkCommandToList(const sParameterLinkingCommand& command, bool bidirect)
{
    QMutexLocker lock(&mCommandLock);
    ++mQueued;
    ++mRequested;
    const bool wasEmpty = mCommands.empty();
    mCommands.push_back(command);
    mCommands.back().mBidirect = bidirect;
    if (!wasEmpty)
    {
        return;
    }
    if (mState != eIdle)
    {
        TRACE_ERROR("Empty linking list but not idle");
        return;
    }
    // The caches live for one batch of commands.
    ClearObjectCache(INVALID_CONNECTION_ID);
    EnterBusy();
    ProcessEvent(eStartLink, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cSystemBuilder::EntrypointMessage(cTVNetMessage& message)
{
    QMutexLocker lock(&mCommandLock);
    cSeekObject::EntrypointMessage(message);
}

void cSystemBuilder::FoundObject(const char* path, UWORD connectionId, UWORD handle)
{
    if (handle == INVALID_HANDLE)
    {
        ObjectNotFound(path, connectionId, handle, false);
    }
    else
    {
        ProcessEvent(eObjectFound, connectionId, handle);
    }
}

void cSystemBuilder::ProcessEvent(eSystemBuilderEvent event, UWORD connectionId, UWORD handle)
{
    const sSystemBuilderCell& cell = FSM[mState][event];
    mState = eSystemBuilderState(cell.mNextState);
    switch (cell.mAction)
    {
    case ACTION_NONE:
        break;
    case ACTION_ERROR:
        TRACE_ERROR("ACTION_ERROR");
        break;
    case ACTION_FIND_SOURCE:
        if (HeadCommandIsAlive())
        {
            Seek(mCommands.front().mSourcePath);
        }
        break;
    case ACTION_STORE_SOURCE_FIND_DESTINATION:
        mSourceConnectionId = connectionId;
        mSourceHandle = handle;
        if (HeadCommandIsAlive())
        {
            Seek(mCommands.front().mDestinationPath);
        }
        break;
    case ACTION_FIND_DESTINATION:
        if (HeadCommandIsAlive())
        {
            Seek(mCommands.front().mDestinationPath);
        }
        break;
    case ACTION_STORE_DESTINATION_MAKE_LINK:
        mDestinationConnectionId = connectionId;
        mDestinationHandle = handle;
        if (!mCommands.empty())
        {
            SendLinkRequests(mCommands.front().mRemove ? M_OBJECT_REMOVE_FROM_INFORM_LIST
                                                       : M_OBJECT_ADD_TO_INFORM_LIST);
        }
        DropHeadCommand();
        StartNextCommand();
        break;
    default:
        TRACE_ERROR("Unhandle action in system builder, %d", int(cell.mAction));
        break;
    }
}

void cSystemBuilder::Seek(const char* path)
{
    if (SeekObject(path))
    {
        ScheduleRetry();
    }
}

void cSystemBuilder::ScheduleRetry()
{
    mRetryPending = true;
    // The timer belongs to the builder's thread; this may be the dispatcher.
    QMetaObject::invokeMethod(&mRetryTimer, "start", Qt::QueuedConnection);
}

void cSystemBuilder::RetrySeek()
{
    QMutexLocker lock(&mCommandLock);
    if (!mRetryPending)
    {
        return;
    }
    mRetryPending = false;
    ProcessEvent(eObjectNotFound, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cSystemBuilder::ObjectNotFound(const char* path, UWORD, UWORD, bool giveUp)
{
    if (mCommands.empty())
    {
        return;
    }
    sParameterLinkingCommand head = mCommands.front();
    if (head.mCallBackFunction)
    {
        head.mCallBackFunction(&head);
        GiveUpHeadCommand();
        return;
    }
    if (giveUp)
    {
        GiveUpHeadCommand();
        return;
    }
    if (!mErrorReported)
    {
        TRACE_ERROR("Can't find = \"%s\"", path);
        ReportCommand(head);
        mErrorReported = true;
    }
    if (head.mRemove)
    {
        GiveUpHeadCommand();
        return;
    }
    ScheduleRetry();
}

bool cSystemBuilder::NamesTerminatedUnit(const sParameterLinkingCommand& command) const
{
    for (const sTerminatedConnection& terminated : mTerminatedConnections)
    {
        if (PathNamesUnit(command.mSourcePath, terminated.mHostName) ||
            PathNamesUnit(command.mDestinationPath, terminated.mHostName))
        {
            return true;
        }
    }
    return false;
}

// Gives up the leading commands addressed to a unit whose connection is being
// taken down and starts the first one that is left; false when the head
// command was given up (or there is none).
bool cSystemBuilder::HeadCommandIsAlive()
{
    bool gaveUp = false;
    while (!mCommands.empty() && NamesTerminatedUnit(mCommands.front()))
    {
        AbandonSeek();
        sParameterLinkingCommand head = mCommands.front();
        if (head.mCallBackFunction)
        {
            head.mCallBackFunction(&head);
        }
        DropHeadCommand();
        gaveUp = true;
    }
    if (!gaveUp)
    {
        return !mCommands.empty();
    }
    StartNextCommand();
    return false;
}

void cSystemBuilder::DropHeadCommand()
{
    mState = eIdle;
    mRetryPending = false;
    mErrorReported = false;
    if (mCommands.empty())
    {
        return;
    }
    mCommands.pop_front();
    --mQueued;
    ++mMade;
}

void cSystemBuilder::StartNextCommand()
{
    if (mCommands.empty())
    {
        ExitBusy();
        return;
    }
    ProcessEvent(eStartLink, INVALID_CONNECTION_ID, INVALID_HANDLE);
}

void cSystemBuilder::GiveUpHeadCommand()
{
    DropHeadCommand();
    StartNextCommand();
}

void cSystemBuilder::SendLinkRequests(UWORD method)
{
    const sParameterLinkingCommand& head = mCommands.front();
    SendLinkRequest(mSourceConnectionId, mSourceHandle, method, mDestinationConnectionId, mDestinationHandle,
                    head.mDestParam, head.mSourceParam, head.mDataGram, head.mSync);
    if (head.mBidirect)
    {
        SendLinkRequest(mDestinationConnectionId, mDestinationHandle, method, mSourceConnectionId, mSourceHandle,
                        head.mSourceParam, head.mDestParam, head.mDataGram, false);
    }
}

// The subscribe request: the subscriber's connection id, handle and method,
// the parameter, then the datagram and synchronise bytes. An unsubscribe
// reads only the first eight bytes.
void cSystemBuilder::SendLinkRequest(UWORD connectionId, UWORD handle, UWORD method, UWORD subscriberConnectionId,
                                     UWORD subscriberHandle, UWORD subscriberMethod, UWORD parameter, bool dataGram,
                                     bool sync)
{
    const bool subscribe = method == M_OBJECT_ADD_TO_INFORM_LIST;
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    mReplyMessage.SetLength(10);
    mReplyMessage.SetDataBufferUWORD(subscriberConnectionId, 0);
    mReplyMessage.SetDataBufferUWORD(subscriberHandle, 2);
    mReplyMessage.SetDataBufferUWORD(subscriberMethod, 4);
    mReplyMessage.SetDataBufferUWORD(parameter, 6);
    mReplyMessage.SetDataBufferUBYTE(subscribe && dataGram ? 1 : 0, 8);
    mReplyMessage.SetDataBufferUBYTE(subscribe && sync ? 1 : 0, 9);
    SyscallSendMessage(mReplyMessage);
}

void cSystemBuilder::ConnectionTerminated(UWORD connectionId, bool)
{
    const cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour =
        mDelegate ? mDelegate->GetConnectionTerminatedBehaviour(connectionId) : mBehaviour;
    QMutexLocker lock(&mCommandLock);
    sTerminatedConnection terminated;
    strlcpy(terminated.mHostName, GetConnectionHostName(connectionId).c_str(), sTerminatedConnection::HOST_NAME_SIZE);
    mTerminatedConnections.push_back(terminated);
    switch (behaviour)
    {
    case cConnectionTerminatedBehaviourDelegate::eAbortAllLinks:
        AbortAllLinksAndExitbusy();
        break;
    case cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks:
        if (!mCommands.empty())
        {
            ClearObjectCache(connectionId);
            HeadCommandIsAlive();
        }
        break;
    }
    mTerminatedConnections.clear();
    ReleaseSeekOnConnection(connectionId);
}

void cSystemBuilder::AbortAllLinksAndExitbusy()
{
    QMutexLocker lock(&mCommandLock);
    mCommands.clear();
    mState = eIdle;
    mSourceConnectionId = INVALID_CONNECTION_ID;
    mSourceHandle = INVALID_HANDLE;
    mDestinationConnectionId = INVALID_CONNECTION_ID;
    mDestinationHandle = INVALID_HANDLE;
    mQueued = 0;
    ExitBusy();
    AbandonSeek();
    mTerminatedConnections.clear();
    mRetryPending = false;
    mErrorReported = false;
}

sParameterLinkingCommand cSystemBuilder::GetHead()
{
    QMutexLocker lock(&mCommandLock);
    return mCommands.empty() ? sParameterLinkingCommand() : mCommands.front();
}

void cSystemBuilder::ReportCommand(const sParameterLinkingCommand& command)
{
    TRACE_ERROR("mSourcePath = %s, mDestinationPath = %s", command.mSourcePath, command.mDestinationPath);
    TRACE_ERROR("SourceParam: %d,  DestParam: %d,  Remove: %s,  Sync: %s,  "
                "Bidirect: %s,  DataGram: %s,",
                command.mSourceParam, command.mDestParam, TrueFalse(command.mRemove), TrueFalse(command.mSync),
                TrueFalse(command.mBidirect), TrueFalse(command.mDataGram));
}

void cSystemBuilder::ReportCurrentLinkAsAnError()
{
    ReportCommand(GetHead());
}

void cSystemBuilder::ReportLinkPerformance()
{
    if (mBusy)
    {
        TRACE_ERROR("SysBuild is busy. Current link is:");
        if (mCommandLock.tryLock())
        {
            ReportCommand(mCommands.empty() ? sParameterLinkingCommand() : mCommands.front());
            mCommandLock.unlock();
        }
    }
    TRACE_ERROR("SysBuild LinkPerformance:-  Requested: %lu   Made: %lu   Queued: %lu", (unsigned long)mRequested,
                (unsigned long)mMade, (unsigned long)mQueued);
}

void cSystemBuilder::ClearObjectCache(UWORD connectionId)
{
    cSeekObject::ClearObjectCache(connectionId);
    mRemoteCache.ClearObjectCache(connectionId);
}

bool cSystemBuilder::TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle)
{
    if (std::strchr(path, '/'))
    {
        return mRemoteCache.TryCacheFind(path, connectionId, handle);
    }
    return cSeekObject::TryCacheFind(path, connectionId, handle);
}

void cSystemBuilder::AddObjectToCache(const char* path, UWORD connectionId, UWORD handle)
{
    if (connectionId == LOCAL_CONNECTION_ID)
    {
        cSeekObject::AddObjectToCache(path, connectionId, handle);
    }
    else
    {
        mRemoteCache.AddObjectToCache(path, connectionId, handle);
    }
}
