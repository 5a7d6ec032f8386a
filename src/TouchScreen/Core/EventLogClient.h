#pragma once

#include "Common/Qt/TraceEvent.h"
#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class cTVNetFileTransfer;

// The touch screen's end of one unit's "Event Log Server": turns the server's
// messages into signals and sends the server its commands. Messages arrive on
// the dispatcher thread; the signals reach their receivers on the client's
// own (GUI) thread, where the archive and the transferred files are written.
class cEventLogClient : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 14;

    explicit cEventLogClient(const char* name);
    ~cEventLogClient() override;

    // keepEarlierRuns false leaves out the events read back from the log
    // files of earlier runs (negative sequence numbers).
    void LinkToServer(const char* serverName, bool keepEarlierRuns, bool linkCopyControls);
    void LinkCopyControls(const char* serverName);
    void LinkHistoric(const char* serverName);

    // Commands; any thread but the dispatcher's.
    void RemoveAllEvents();
    void SafeCopyEvents();
    // The archive arrives in parts into the file; EventLogsReceived ends it.
    void GetEventLogs(const QString& tempFilePath);
    // The files arrive into the folder; TransferEventLogsComplete ends it.
    void StartEventsTransfer(const QString& destinationFolder);

    void EntrypointMessage(cTVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

signals:
    void EventOccurred(sTraceEvent event);
    void PriorEventsOccurred(QList<sTraceEvent> events, bool historyComplete);
    void EventLogsCleared();
    void EventLogsCopied();
    void EventLogsReceived(bool Success);
    void TransferEventLogsComplete(bool Success);
    // The connection to a server on another unit has gone.
    void ServerConnectionLost();
    // Hand a copy of the message over to the client's thread, which deletes it.
    void EventLogPartReceived(cTVNetMessage* Message);
    void ReceivedEventFileTransferSignal(cTVNetMessage* Message);

private slots:
    void EventLogPartReceivedSlot(cTVNetMessage* Message);
    void ReceivedEventFileTransferSlot(cTVNetMessage* Message);

private:
    void NewEvent(const cTVNetMessage& message);
    void PriorEvents(const cTVNetMessage& message);
    void RaiseHighestSequenceNumber(qint32 sequenceNumber);
    void Command(UWORD method);
    void Link(const char* source, UWORD parameter, const char* destination, bool sync, bool bidirect);

    // Dispatcher thread only.
    bool mHistoryComplete = false;
    bool mExcludeEarlier = false;
    qint32 mHighestSequenceNumber = 0;
    UWORD mServerConnectionId = INVALID_CONNECTION_ID;
    QList<sTraceEvent> mPending;

    // Client's thread only.
    QString mTempArchivePath;
    bool mExpectingArchive = false;
    bool mFirstArchivePart = true;
    bool mArchiveFailed = false;
    QString mTransferFolder;
    std::unique_ptr<cTVNetFileTransfer> mFileTransfer;
};
