#include "TouchScreen/Core/EventLogClient.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

namespace
{
constexpr UWORD NEW_EVENT = PARAMETER_BASE + 0x0;
constexpr UWORD PRIOR_EVENTS = PARAMETER_BASE + 0x1;
constexpr UWORD LOGS_CLEARED = PARAMETER_BASE + 0x3;
constexpr UWORD REMOVE_LOGS = PARAMETER_BASE + 0x5;
constexpr UWORD COPY_LOGS = PARAMETER_BASE + 0x6;
constexpr UWORD LOGS_COPIED = PARAMETER_BASE + 0x7;
constexpr UWORD REQUEST_ARCHIVE = PARAMETER_BASE + 0x8;
constexpr UWORD ARCHIVE_PART = PARAMETER_BASE + 0x9;
constexpr UWORD ARCHIVE_UNAVAILABLE = PARAMETER_BASE + 0xA;
constexpr UWORD REQUEST_FILES = PARAMETER_BASE + 0xB;
constexpr UWORD FILE_TRANSFER = PARAMETER_BASE + 0xC;
constexpr UWORD FILE_TRANSFER_ENDED = PARAMETER_BASE + 0xD;
constexpr int PRIOR_PART_HEADER_LENGTH = 3;
constexpr int ARCHIVE_PART_HEADER_LENGTH = 4;
} // namespace

cEventLogClient::cEventLogClient(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cEventLogClient::~cEventLogClient()
{
    Unregister();
}

void cEventLogClient::LinkToServer(const char* serverName, bool keepFileEvents, bool copyControls)
{
    {
        QMutexLocker lock(&mMutex);
        mKeepFileEvents = keepFileEvents;
    }
    QueueLinkCommand(serverName, PRIOR_EVENTS, GetName(), PRIOR_EVENTS, false, true, false);
    for (UWORD parameter : {NEW_EVENT, LOGS_CLEARED, FILE_TRANSFER, FILE_TRANSFER_ENDED})
    {
        QueueLinkCommand(serverName, parameter, GetName(), parameter, false, false, false);
    }
    for (UWORD parameter : {REMOVE_LOGS, REQUEST_FILES})
    {
        QueueLinkCommand(GetName(), parameter, serverName, parameter, false, false, false);
    }
    if (copyControls)
    {
        QueueLinkCommand(serverName, LOGS_COPIED, GetName(), LOGS_COPIED, false, false, false);
        QueueLinkCommand(GetName(), COPY_LOGS, serverName, COPY_LOGS, false, false, false);
    }
}

void cEventLogClient::EntrypointMessage(cTVNetMessage& message)
{
    QMutexLocker lock(&mMutex);
    switch (message.mMethod)
    {
    case NEW_EVENT:
    {
        sTraceEvent event;
        if (event.UnpackTVNetMessage(message, 0) != 0)
        {
            mEvents.append(event);
        }
        break;
    }
    case PRIOR_EVENTS:
        mServerConnectionId = message.mConnectionId;
        mServerHandle = message.mSource;
        ReadPriorPart(message);
        break;
    case LOGS_CLEARED:
        ++mClearedCount;
        break;
    case LOGS_COPIED:
        ++mCopiedCount;
        break;
    case ARCHIVE_PART:
        if (message.GetLength() < ARCHIVE_PART_HEADER_LENGTH)
        {
            TRACE_ERROR("Event log archive part too short: %d", message.GetLength());
            break;
        }
        ++mArchivePartCount;
        mArchiveBuffer.append(reinterpret_cast<const char*>(message.GetData()) + ARCHIVE_PART_HEADER_LENGTH,
                              message.GetLength() - ARCHIVE_PART_HEADER_LENGTH);
        if (message.GetDataBufferULONG(0) == 0)
        {
            mArchive = mArchiveBuffer;
            mArchiveBuffer.clear();
        }
        break;
    case ARCHIVE_UNAVAILABLE:
        mArchiveUnavailable = true;
        break;
    default:
        lock.unlock();
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEventLogClient::ReadPriorPart(const cTVNetMessage& message)
{
    if (message.GetLength() < PRIOR_PART_HEADER_LENGTH)
    {
        TRACE_ERROR("Event list part too short: %d", message.GetLength());
        return;
    }
    UWORD index = PRIOR_PART_HEADER_LENGTH;
    for (int count = message.GetDataBufferUWORD(1); count > 0; --count)
    {
        sTraceEvent event;
        index = event.UnpackTVNetMessage(message, index);
        if (index == 0)
        {
            TRACE_ERROR("Event list part ends inside an event");
            break;
        }
        if (mKeepFileEvents || event.mSequenceNumber >= 0)
        {
            mEvents.append(event);
        }
    }
    if (message.GetDataBufferUBYTE(0) == 1)
    {
        mPriorListComplete = true;
    }
}

void cEventLogClient::SendOnParameter(UWORD method)
{
    cTVNetMessage message(0);
    message.mSource = GetHandle();
    message.mMethod = method;
    InformOtherObjects(message);
}

void cEventLogClient::RequestRemoveLogs()
{
    SendOnParameter(REMOVE_LOGS);
}

void cEventLogClient::RequestCopyLogs()
{
    SendOnParameter(COPY_LOGS);
}

void cEventLogClient::RequestFileTransfer()
{
    SendOnParameter(REQUEST_FILES);
}

void cEventLogClient::RequestArchive()
{
    cTVNetMessage request(0);
    {
        QMutexLocker lock(&mMutex);
        request.mConnectionId = mServerConnectionId;
        request.mDestination = mServerHandle;
        mArchiveUnavailable = false;
        mArchive.clear();
        mArchivePartCount = 0;
    }
    request.mSource = GetHandle();
    request.mMethod = REQUEST_ARCHIVE;
    if (request.mDestination == INVALID_HANDLE)
    {
        TRACE_ERROR("Event log archive requested before the server answered");
        return;
    }
    SyscallSendMessage(request);
}

QList<sTraceEvent> cEventLogClient::Events() const
{
    QMutexLocker lock(&mMutex);
    return mEvents;
}

bool cEventLogClient::PriorListComplete() const
{
    QMutexLocker lock(&mMutex);
    return mPriorListComplete;
}

int cEventLogClient::ClearedCount() const
{
    QMutexLocker lock(&mMutex);
    return mClearedCount;
}

int cEventLogClient::CopiedCount() const
{
    QMutexLocker lock(&mMutex);
    return mCopiedCount;
}

QByteArray cEventLogClient::Archive() const
{
    QMutexLocker lock(&mMutex);
    return mArchive;
}

int cEventLogClient::ArchivePartCount() const
{
    QMutexLocker lock(&mMutex);
    return mArchivePartCount;
}

bool cEventLogClient::ArchiveUnavailable() const
{
    QMutexLocker lock(&mMutex);
    return mArchiveUnavailable;
}
