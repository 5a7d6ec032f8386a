#pragma once

#include "Common/Qt/TraceEvent.h"
#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <atomic>

class cBaseEventLogger;
class cTVNetFileSenderWithoutSeek;

// The unit's event log on the object network: relays new events, the events
// so far, removed and copied logs, the exported logs' archive and the
// exported files between the event logger and the touch screen's event log
// clients. Lives on the GUI thread; messages arrive on the dispatcher thread.
class cEventLogServer : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;
    static constexpr UWORD NEW_EVENT = PARAMETER_BASE + 0x0;
    static constexpr UWORD PRIOR_EVENTS = PARAMETER_BASE + 0x1;
    static constexpr UWORD LOGS_CLEARED = PARAMETER_BASE + 0x3;
    static constexpr UWORD REQUEST_PRIOR_EVENTS = PARAMETER_BASE + 0x4;
    static constexpr UWORD REMOVE_LOGS = PARAMETER_BASE + 0x5;
    static constexpr UWORD COPY_LOGS = PARAMETER_BASE + 0x6;
    static constexpr UWORD LOGS_COPIED = PARAMETER_BASE + 0x7;
    static constexpr UWORD REQUEST_ARCHIVE = PARAMETER_BASE + 0x8;
    static constexpr UWORD ARCHIVE_PART = PARAMETER_BASE + 0x9;
    static constexpr UWORD ARCHIVE_UNAVAILABLE = PARAMETER_BASE + 0xA;
    static constexpr UWORD REQUEST_FILES = PARAMETER_BASE + 0xB;
    static constexpr UWORD FILE_TRANSFER = PARAMETER_BASE + 0xC;
    static constexpr UWORD FILE_TRANSFER_ENDED = PARAMETER_BASE + 0xD;
    static constexpr int MAX_PRIOR_PART_LENGTH = 39999;
    static constexpr int PRIOR_PART_HEADER_LENGTH = 3;
    static constexpr int MAX_ARCHIVE_PART_DATA = 39996;

    explicit cEventLogServer(const char* name);
    ~cEventLogServer() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Queues the links between this server and the named client object.
    void LinkToClient(const char* client);

signals:
    void Ticked();

public slots:
    void ProcessEventQueue();
    void NewEvent(sTraceEvent event);
    void LogsCleared();
    void LogsCopied();
    void LogsArchived(bool Success);
    void SendPriorEventListSlot(QList<sTraceEvent> EventList, UWORD ConnectionId, UWORD DestinationHandle,
                                UWORD DestinationMethod);
    void TransferEventsLog(QStringList FilePaths, UWORD ConnectionId, UWORD DestinationHandle);
    void TransferProgressCheck();
    void CleanUpTransferAfterFailure();

private:
    void SendPriorEventList(UWORD connectionId, UWORD handle, UWORD destinationMethod);
    void RequestArchive(UWORD connectionId, UWORD handle);
    void SendArchive(UWORD connectionId, UWORD handle);
    void InformSubscribers(UWORD method);
    void EndTransfer(QObject* sender, UBYTE success);
    static void RemoveTemporaryArchive();

    cBaseEventLogger* mLogger;
    QList<sTraceEvent> mEventQueue;
    std::atomic<bool> mQueued{false};
    QMutex mArchiveMutex;
    UWORD mArchiveConnectionId = INVALID_CONNECTION_ID;
    UWORD mArchiveHandle = INVALID_HANDLE;
    cTVNetFileSenderWithoutSeek* mFileSender = nullptr;
};
