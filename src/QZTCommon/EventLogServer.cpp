#include "QZTCommon/EventLogServer.h"

#include "QZTCommon/BaseEventLogger.h"
#include "QZTCommon/FileLocations.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/TVNetFileSenderWithoutSeek.h"

#include <QFile>
#include <QVariant>

namespace
{
const char* const CONNECTION_ID_PROPERTY = "ConnectionId";
const char* const DESTINATION_HANDLE_PROPERTY = "DestinationHandle";
const char* const TRANSFER_ENDED_PROPERTY = "TransferEnded";
} // namespace

cEventLogServer::cEventLogServer(const char* name)
    : QObject(nullptr), cNetObject(name, NUMBER_OF_PARAMETERS, true),
      mLogger(cBaseEventLogger::BaseEventLoggerInstance())
{
    connect(this, &cEventLogServer::Ticked, this, &cEventLogServer::ProcessEventQueue, Qt::QueuedConnection);
    if (!mLogger)
    {
        return;
    }
    connect(mLogger, &cBaseEventLogger::EventOccurred, this, &cEventLogServer::NewEvent, Qt::QueuedConnection);
    connect(mLogger, &cBaseEventLogger::EventLogsCleared, this, &cEventLogServer::LogsCleared, Qt::QueuedConnection);
    connect(mLogger, &cBaseEventLogger::EventLogsCopied, this, &cEventLogServer::LogsCopied);
    connect(mLogger, &cBaseEventLogger::EventLogsArchived, this, &cEventLogServer::LogsArchived);
    connect(mLogger, &cBaseEventLogger::RequestFileTransfer, this, &cEventLogServer::TransferEventsLog,
            Qt::QueuedConnection);
    // Every answer carries its requester, so one lasting connection answers
    // each request exactly once, however many are open at a time.
    connect(mLogger, &cBaseEventLogger::SendPriorEventList, this, &cEventLogServer::SendPriorEventListSlot,
            Qt::QueuedConnection);
}

cEventLogServer::~cEventLogServer()
{
    Unregister();
}

void cEventLogServer::LinkToClient(const char* client)
{
    struct sServerLink
    {
        UWORD mParameter;
        bool mBidirect;
    };
    static constexpr sServerLink SERVER_TO_CLIENT[] = {
        {PARAMETER_BASE + 0x1, false}, {PARAMETER_BASE + 0x0, false}, {PARAMETER_BASE + 0x4, true},
        {PARAMETER_BASE + 0x3, false}, {PARAMETER_BASE + 0x5, true},  {PARAMETER_BASE + 0x7, false},
        {PARAMETER_BASE + 0xC, false}, {PARAMETER_BASE + 0xD, false},
    };
    static constexpr UWORD CLIENT_TO_SERVER[] = {PARAMETER_BASE + 0x6, PARAMETER_BASE + 0xB};

    for (const sServerLink& link : SERVER_TO_CLIENT)
    {
        QueueLinkCommand(GetName(), link.mParameter, client, link.mParameter, false, false, link.mBidirect);
    }
    for (UWORD parameter : CLIENT_TO_SERVER)
    {
        QueueLinkCommand(client, parameter, GetName(), parameter, false, false, false);
    }
}

void cEventLogServer::EntrypointMessage(cTVNetMessage& message)
{
    const bool needsLogger = message.mMethod == REQUEST_PRIOR_EVENTS || message.mMethod == REMOVE_LOGS ||
                             message.mMethod == COPY_LOGS || message.mMethod == REQUEST_ARCHIVE ||
                             message.mMethod == REQUEST_FILES;
    if (needsLogger && !mLogger)
    {
        TRACE_DEBUG("Event Logger has not been created yet!");
        return;
    }
    switch (message.mMethod)
    {
    case REQUEST_PRIOR_EVENTS:
        SendPriorEventList(message.mConnectionId, message.mSource, PRIOR_EVENTS);
        break;
    case REMOVE_LOGS:
        mLogger->PermanentlyRemoveAllLogs();
        break;
    case COPY_LOGS:
        mLogger->CopyEventLogs();
        break;
    case REQUEST_ARCHIVE:
        RequestArchive(message.mConnectionId, message.mSource);
        break;
    case REQUEST_FILES:
        mLogger->RequestEventLogTransfer(message.mConnectionId, message.mSource);
        break;
    default:
        cNetObject::EntrypointMessage(message);
        break;
    }
}

void cEventLogServer::ActionTick()
{
    if (mQueued)
    {
        emit Ticked();
    }
}

void cEventLogServer::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == PRIOR_EVENTS)
    {
        SendPriorEventList(connectionId, handle, destinationMethod);
    }
}

void cEventLogServer::SendPriorEventList(UWORD connectionId, UWORD handle, UWORD destinationMethod)
{
    if (destinationMethod != PRIOR_EVENTS)
    {
        return;
    }
    if (!mLogger)
    {
        TRACE_DEBUG("Event Logger has not been created yet!");
        return;
    }
    mLogger->RequestPriorEventList(connectionId, handle, PRIOR_EVENTS);
}

void cEventLogServer::NewEvent(sTraceEvent event)
{
    mEventQueue.append(event);
    mQueued = true;
}

void cEventLogServer::ProcessEventQueue()
{
    mQueued = false;
    cTVNetMessage message;
    message.mSource = GetHandle();
    message.mMethod = NEW_EVENT;
    while (!mEventQueue.isEmpty())
    {
        const sTraceEvent event = mEventQueue.takeFirst();
        message.SetLength(event.PackTVNetMessageLength());
        event.PackTVNetMessage(message, 0);
        cSyscallLocker lock;
        InformOtherObjects(message);
    }
}

void cEventLogServer::SendPriorEventListSlot(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                                             UWORD DestinationMethod)
{
    cTVNetMessage message;
    message.mConnectionId = ConnectionId;
    message.mDestination = DestinationHandle;
    message.mSource = GetHandle();
    message.mMethod = DestinationMethod;
    int next = 0;
    while (next < EventList.size())
    {
        int length = PRIOR_PART_HEADER_LENGTH;
        int end = next;
        while (end < EventList.size() && length + EventList.at(end).PackTVNetMessageLength() <= MAX_PRIOR_PART_LENGTH)
        {
            length += EventList.at(end).PackTVNetMessageLength();
            ++end;
        }
        // An event always fits a part on its own: it is at most 535 bytes.
        message.SetLength(UWORD(length));
        message.SetDataBufferUBYTE(end == EventList.size() ? 1 : 0, 0);
        message.SetDataBufferUWORD(UWORD(end - next), 1);
        UWORD index = PRIOR_PART_HEADER_LENGTH;
        for (; next < end; ++next)
        {
            index = EventList.at(next).PackTVNetMessage(message, index);
        }
        SyscallSendMessage(message);
    }
}

void cEventLogServer::InformSubscribers(UWORD method)
{
    cTVNetMessage message(0);
    message.mSource = GetHandle();
    message.mMethod = method;
    cSyscallLocker lock;
    InformOtherObjects(message);
}

void cEventLogServer::LogsCleared()
{
    InformSubscribers(LOGS_CLEARED);
}

void cEventLogServer::LogsCopied()
{
    InformSubscribers(LOGS_COPIED);
}

void cEventLogServer::RequestArchive(UWORD connectionId, UWORD handle)
{
    {
        QMutexLocker lock(&mArchiveMutex);
        // One archive at a time: the open request keeps its answer.
        if (mArchiveConnectionId != INVALID_CONNECTION_ID || mArchiveHandle != INVALID_HANDLE)
        {
            SendEmptyReply(connectionId, handle, ARCHIVE_UNAVAILABLE);
            return;
        }
        mArchiveConnectionId = connectionId;
        mArchiveHandle = handle;
    }
    mLogger->ArchiveEventLogs(cFileLocations::EventLogsTarTempFilePath().toLocal8Bit().constData());
}

void cEventLogServer::LogsArchived(bool Success)
{
    UWORD connectionId;
    UWORD handle;
    {
        QMutexLocker lock(&mArchiveMutex);
        connectionId = mArchiveConnectionId;
        handle = mArchiveHandle;
    }
    if (connectionId == INVALID_CONNECTION_ID || handle == INVALID_HANDLE)
    {
        TRACE_ERROR("Invalid reply destination for event log archive");
        RemoveTemporaryArchive();
        return;
    }
    QFile archive(cFileLocations::EventLogsTarTempFilePath());
    if (Success && archive.open(QIODevice::ReadOnly))
    {
        SendArchive(connectionId, handle);
    }
    else
    {
        TRACE_ERROR("Cannot open logs export file");
        cTVNetMessage reply(0);
        reply.mConnectionId = connectionId;
        reply.mDestination = handle;
        reply.mSource = GetHandle();
        reply.mMethod = ARCHIVE_UNAVAILABLE;
        SyscallSendMessage(reply);
    }
    {
        QMutexLocker lock(&mArchiveMutex);
        mArchiveConnectionId = INVALID_CONNECTION_ID;
        mArchiveHandle = INVALID_HANDLE;
    }
    RemoveTemporaryArchive();
}

void cEventLogServer::SendArchive(UWORD connectionId, UWORD handle)
{
    QFile archive(cFileLocations::EventLogsTarTempFilePath());
    archive.open(QIODevice::ReadOnly);
    cTVNetMessage part;
    part.mConnectionId = connectionId;
    part.mDestination = handle;
    part.mSource = GetHandle();
    part.mMethod = ARCHIVE_PART;
    qint64 remaining = archive.size();
    while (true)
    {
        const QByteArray bytes = archive.read(MAX_ARCHIVE_PART_DATA);
        if (bytes.isEmpty())
        {
            if (remaining > 0)
            {
                TRACE_ERROR("Expected more bytes");
            }
            return;
        }
        remaining = qMax<qint64>(0, remaining - bytes.size());
        part.SetLength(UWORD(bytes.size() + 4));
        part.SetDataBufferULONG(ULONG(remaining), 0);
        std::memcpy(part.GetData() + 4, bytes.constData(), size_t(bytes.size()));
        SyscallSendMessage(part);
        if (remaining == 0)
        {
            if (!archive.atEnd())
            {
                TRACE_ERROR("No bytes remaining but not at end of file");
            }
            return;
        }
    }
}

void cEventLogServer::RemoveTemporaryArchive()
{
    const QString path = cFileLocations::EventLogsTarTempFilePath();
    if (QFile::exists(path) && !QFile::remove(path))
    {
        TRACE_ERROR("Unable to remove event logs temp file");
    }
}

void cEventLogServer::TransferEventsLog(QStringList FilePaths, UWORD ConnectionId, UWORD DestinationHandle)
{
    if (FilePaths.isEmpty())
    {
        return;
    }
    const QByteArray senderName = QByteArray(GetName()) + " File Sender";
    {
        cSyscallLocker lock;
        mFileSender =
            new cTVNetFileSenderWithoutSeek(senderName.constData(), ConnectionId, DestinationHandle, FILE_TRANSFER);
    }
    mFileSender->setProperty(CONNECTION_ID_PROPERTY, ConnectionId);
    mFileSender->setProperty(DESTINATION_HANDLE_PROPERTY, DestinationHandle);
    connect(mFileSender, &cTVNetFileSenderBase::fileProgressChanged, this, &cEventLogServer::TransferProgressCheck);
    connect(mFileSender, &cTVNetFileSenderBase::errorEncountered, this, &cEventLogServer::CleanUpTransferAfterFailure);
    mFileSender->SendFiles(FilePaths);
}

void cEventLogServer::TransferProgressCheck()
{
    auto* fileSender = qobject_cast<cTVNetFileSenderWithoutSeek*>(sender());
    if (!fileSender || fileSender->uploadingFiles())
    {
        return;
    }
    EndTransfer(fileSender, 1);
}

void cEventLogServer::CleanUpTransferAfterFailure()
{
    if (auto* fileSender = qobject_cast<cTVNetFileSenderWithoutSeek*>(sender()))
    {
        EndTransfer(fileSender, 0);
    }
}

void cEventLogServer::EndTransfer(QObject* sender, UBYTE success)
{
    auto* fileSender = static_cast<cTVNetFileSenderWithoutSeek*>(sender);
    // Both outcomes may be reported, and a queued report may still arrive
    // after the other: the first one ends the transfer.
    if (fileSender->property(TRANSFER_ENDED_PROPERTY).toBool())
    {
        return;
    }
    fileSender->setProperty(TRANSFER_ENDED_PROPERTY, true);
    bool connectionOk = false;
    bool handleOk = false;
    const uint connectionId = fileSender->property(CONNECTION_ID_PROPERTY).toUInt(&connectionOk);
    const uint handle = fileSender->property(DESTINATION_HANDLE_PROPERTY).toUInt(&handleOk);
    if (connectionOk && handleOk)
    {
        cTVNetMessage reply(1);
        reply.mConnectionId = UWORD(connectionId);
        reply.mDestination = UWORD(handle);
        reply.mSource = GetHandle();
        reply.mMethod = FILE_TRANSFER_ENDED;
        reply.SetDataBufferUBYTE(success, 0);
        SyscallSendMessage(reply);
    }
    disconnect(fileSender, nullptr, this, nullptr);
    if (mFileSender == fileSender)
    {
        mFileSender = nullptr;
    }
    cSyscallLocker lock;
    fileSender->UnregisterAndDeleteLater();
}
