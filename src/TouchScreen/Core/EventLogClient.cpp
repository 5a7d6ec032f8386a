#include "TouchScreen/Core/EventLogClient.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/TVNetFileTransfer.h"

#include <QDir>
#include <QFile>

namespace
{
constexpr UWORD NEW_EVENT = PARAMETER_BASE + 0x0;
constexpr UWORD PRIOR_EVENTS = PARAMETER_BASE + 0x1;
constexpr UWORD HISTORIC_EVENTS = PARAMETER_BASE + 0x2;
constexpr UWORD LOGS_CLEARED = PARAMETER_BASE + 0x3;
constexpr UWORD REMOVE_ALL_EVENTS = PARAMETER_BASE + 0x5;
constexpr UWORD COPY_LOGS = PARAMETER_BASE + 0x6;
constexpr UWORD LOGS_COPIED = PARAMETER_BASE + 0x7;
constexpr UWORD GET_ARCHIVE = PARAMETER_BASE + 0x8;
constexpr UWORD ARCHIVE_PART = PARAMETER_BASE + 0x9;
constexpr UWORD ARCHIVE_UNAVAILABLE = PARAMETER_BASE + 0xA;
constexpr UWORD TRANSFER_FILES = PARAMETER_BASE + 0xB;
constexpr UWORD FILE_TRANSFER = PARAMETER_BASE + 0xC;
constexpr UWORD TRANSFER_COMPLETE = PARAMETER_BASE + 0xD;
constexpr int PRIOR_EVENTS_HEADER = 3;
constexpr int ARCHIVE_PART_HEADER = 4;
} // namespace

cEventLogClient::cEventLogClient(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    sTraceEvent::RegisterMetaTypes();
    qRegisterMetaType<cTVNetMessage*>("cTVNetMessage*");
    connect(this, &cEventLogClient::EventLogPartReceived, this, &cEventLogClient::EventLogPartReceivedSlot);
    connect(this, &cEventLogClient::ReceivedEventFileTransferSignal, this,
            &cEventLogClient::ReceivedEventFileTransferSlot);
}

cEventLogClient::~cEventLogClient()
{
    Unregister();
}

void cEventLogClient::Link(const char* source, UWORD parameter, const char* destination, bool sync, bool bidirect)
{
    QueueLinkCommand(source, parameter, destination, parameter, false, sync, bidirect);
}

void cEventLogClient::LinkToServer(const char* serverName, bool keepEarlierRuns, bool linkCopyControls)
{
    mExcludeEarlier = !keepEarlierRuns;
    Link(serverName, PRIOR_EVENTS, GetName(), true, true);
    Link(serverName, NEW_EVENT, GetName(), false, true);
    for (UWORD parameter : {LOGS_CLEARED, FILE_TRANSFER, TRANSFER_COMPLETE})
    {
        Link(serverName, parameter, GetName(), false, false);
    }
    Link(GetName(), REMOVE_ALL_EVENTS, serverName, false, false);
    Link(GetName(), TRANSFER_FILES, serverName, false, false);
    if (linkCopyControls)
    {
        LinkCopyControls(serverName);
    }
}

void cEventLogClient::LinkCopyControls(const char* serverName)
{
    Link(serverName, LOGS_COPIED, GetName(), false, false);
    Link(GetName(), COPY_LOGS, serverName, false, false);
}

void cEventLogClient::LinkHistoric(const char* serverName)
{
    Link(serverName, HISTORIC_EVENTS, GetName(), true, true);
}

void cEventLogClient::Command(UWORD method)
{
    cSyscallLocker lock;
    cTVNetMessage message(0);
    message.mConnectionId = 0xFFFF;
    message.mDestination = 0xFFFF;
    message.mSource = 0xFFFF;
    message.mMethod = method;
    InformOtherObjects(message);
}

void cEventLogClient::RemoveAllEvents()
{
    Command(REMOVE_ALL_EVENTS);
}

void cEventLogClient::SafeCopyEvents()
{
    Command(COPY_LOGS);
}

void cEventLogClient::GetEventLogs(const QString& tempFilePath)
{
    mTempArchivePath = tempFilePath;
    mExpectingArchive = true;
    mFirstArchivePart = true;
    mArchiveFailed = false;
    Command(GET_ARCHIVE);
}

void cEventLogClient::StartEventsTransfer(const QString& destinationFolder)
{
    mTransferFolder = destinationFolder;
    Command(TRANSFER_FILES);
}

void cEventLogClient::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod >= NEW_EVENT && message.mMethod <= TRANSFER_COMPLETE)
    {
        mServerConnectionId = message.mConnectionId;
    }
    switch (message.mMethod)
    {
    case NEW_EVENT:
        NewEvent(message);
        return;
    case PRIOR_EVENTS:
        if (!mHistoryComplete)
        {
            PriorEvents(message);
        }
        return;
    case HISTORIC_EVENTS:
        return;
    case LOGS_CLEARED:
        emit EventLogsCleared();
        return;
    case LOGS_COPIED:
        emit EventLogsCopied();
        return;
    case ARCHIVE_PART:
        emit EventLogPartReceived(new cTVNetMessage(message));
        return;
    case ARCHIVE_UNAVAILABLE:
        emit EventLogsReceived(false);
        return;
    case FILE_TRANSFER:
        emit ReceivedEventFileTransferSignal(new cTVNetMessage(message));
        return;
    case TRANSFER_COMPLETE:
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("Event log transfer result without its flag");
            return;
        }
        emit TransferEventLogsComplete(message.GetDataBufferUBYTE(0) != 0);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEventLogClient::ConnectionTerminated(UWORD connectionId, bool flag)
{
    if (connectionId == mServerConnectionId && connectionId != LOCAL_CONNECTION_ID)
    {
        mServerConnectionId = INVALID_CONNECTION_ID;
        emit ServerConnectionLost();
    }
    cNetObject::ConnectionTerminated(connectionId, flag);
}

void cEventLogClient::RaiseHighestSequenceNumber(qint32 sequenceNumber)
{
    mHighestSequenceNumber = qMax(mHighestSequenceNumber, sequenceNumber);
}

void cEventLogClient::NewEvent(const cTVNetMessage& message)
{
    sTraceEvent event;
    if (event.UnpackTVNetMessage(message, 0) == 0)
    {
        TRACE_ERROR("Event message too short: %d", message.GetLength());
        return;
    }
    // Until the history is complete a live event may also be in it: held
    // back, it is sent only if the history turns out not to hold it.
    if (!mHistoryComplete)
    {
        mPending.append(event);
        return;
    }
    RaiseHighestSequenceNumber(event.mSequenceNumber);
    emit EventOccurred(event);
}

void cEventLogClient::PriorEvents(const cTVNetMessage& message)
{
    if (message.GetLength() < PRIOR_EVENTS_HEADER)
    {
        TRACE_ERROR("Prior events message too short: %d", message.GetLength());
        return;
    }
    const bool historyComplete = message.GetDataBufferUBYTE(0) != 0;
    mHistoryComplete = historyComplete;
    QList<sTraceEvent> batch;
    UWORD index = PRIOR_EVENTS_HEADER;
    for (int count = message.GetDataBufferUWORD(1); count > 0; --count)
    {
        sTraceEvent event;
        index = event.UnpackTVNetMessage(message, index);
        if (index == 0)
        {
            TRACE_ERROR("Prior events message ends inside an event");
            break;
        }
        RaiseHighestSequenceNumber(event.mSequenceNumber);
        if (!mExcludeEarlier || event.mSequenceNumber >= 0)
        {
            batch.append(event);
        }
    }
    emit PriorEventsOccurred(batch, historyComplete);
    if (!historyComplete)
    {
        return;
    }
    for (const sTraceEvent& event : qAsConst(mPending))
    {
        if (event.mSequenceNumber > mHighestSequenceNumber)
        {
            mHighestSequenceNumber = event.mSequenceNumber;
            emit EventOccurred(event);
        }
    }
    mPending.clear();
}

void cEventLogClient::EventLogPartReceivedSlot(cTVNetMessage* Message)
{
    const std::unique_ptr<cTVNetMessage> message(Message);
    if (!mExpectingArchive)
    {
        TRACE_ERROR("Received unexpected event log data");
        return;
    }
    if (message->GetLength() < ARCHIVE_PART_HEADER)
    {
        // Without its count the end cannot be told; the archive is lost.
        TRACE_ERROR("Event log archive part too short: %d", message->GetLength());
        mArchiveFailed = true;
        return;
    }
    const ULONG remaining = message->GetDataBufferULONG(0);
    QFile file(mTempArchivePath);
    if (mFirstArchivePart)
    {
        mFirstArchivePart = false;
        if (!file.open(QIODevice::WriteOnly))
        {
            TRACE_ERROR("Unable to open event log temp file");
            mArchiveFailed = true;
        }
    }
    else if (!file.open(QIODevice::Append))
    {
        mArchiveFailed = true;
    }
    if (!mArchiveFailed)
    {
        const qint64 length = message->GetLength() - ARCHIVE_PART_HEADER;
        if (file.write(reinterpret_cast<const char*>(message->GetData()) + ARCHIVE_PART_HEADER, length) != length)
        {
            mArchiveFailed = true;
        }
    }
    file.close();
    if (remaining == 0)
    {
        mExpectingArchive = false;
        emit EventLogsReceived(!mArchiveFailed);
    }
}

void cEventLogClient::ReceivedEventFileTransferSlot(cTVNetMessage* Message)
{
    const std::unique_ptr<cTVNetMessage> message(Message);
    bool ok = false;
    // Without a folder asked for, the files would land in the process's
    // current folder.
    if (mTransferFolder.isEmpty())
    {
        TRACE_ERROR("Received unexpected event log file");
    }
    else
    {
        if (!mFileTransfer)
        {
            mFileTransfer.reset(cTVNetFileTransfer::Construct());
        }
        QDir().mkpath(mTransferFolder);
        ok = mFileTransfer->UnpackMessage(*message, QDir(mTransferFolder), QString(), nullptr);
        if (mFileTransfer->IsComplete())
        {
            mFileTransfer.reset();
        }
    }
    cSyscallLocker lock;
    SendEmptyReply(message->mConnectionId, message->mSource, ok ? M_REPLY_OK : M_REPLY_FAIL);
}
