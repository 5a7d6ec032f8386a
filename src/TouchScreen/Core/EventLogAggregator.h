#pragma once

#include "Common/Qt/TraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QFile>
#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class cTaggedEventLogClient;

// Gathers the event logs of every unit a screen can see: one stream of
// events tagged with their log, and the copy of all logs, which brings every
// unit's logs below the one export folder the event log page copies to USB.
// The editor follows its own log and those of the live rack, the live
// surface and that surface's touch screen; the online mirror links the
// live units' clients, found by their names.
class cEventLogAggregator : public QObject
{
    Q_OBJECT

public:
    static constexpr int TOUCH_SCREEN_COPY_TIMEOUT_MS = 10000;
    // A copy whose unit never answers would otherwise block every later one.
    static constexpr int COPY_TIME_LIMIT_MS = 120000;
    // Logs from other units are unpacked beside shows and settings.
    static constexpr qint64 MAX_LOG_ARCHIVE_BYTES = 512LL * 1024 * 1024;
    static constexpr quint16 RACK_LOGS_HTTP_PORT = 80;

    explicit cEventLogAggregator(const char* Name);
    ~cEventLogAggregator() override;

    const QString& GetName() const { return mName; }
    // Links the editor's own log; the live units' are the online mirror's.
    void Link(bool KeepEarlierRuns, bool LinkCopyControls);
    // Null for a log this screen does not follow.
    cTaggedEventLogClient* GetClient(eEventLogSources Source) const;

    // Fetches the rack's log archive by HTTP, as a rack part of the copy.
    void RetrieveRemoteLogs(QString Host);
    bool IsCopying() const { return mCopying; }

public slots:
    void RemoveAllEvents();
    void SafeCopyLogFiles();

signals:
    void EventOccurredFromAggregator(sTraceEvent Event, eEventLogSources Source, QString Name);
    void PriorEventsOccurredFromAggregator(QList<sTraceEvent> Events, bool EndOfRecentHistory, eEventLogSources Source,
                                           QString Name);
    void EventLogsCleared(eEventLogSources Source);
    void AllEventLogsCopied(bool ReceivedRemoteLogs);

private slots:
    void EventLogsCopiedSlot(eEventLogSources Source);
    void EventLogsReceivedSlot(eEventLogSources Source, bool Success);
    void EventLogTransferCompleteSlot(eEventLogSources Source, bool Success);
    void RemoteSettingsEventLogCopyTimeout();
    void CopyTimeLimitReached();
    // A live unit went: the parts of a running copy that wait for it fail.
    void ServerLostSlot(eEventLogSources Source);
    void RetrieveRemoteLogsData();
    void RetrieveRemoteLogsReply();

private:
    void CreateClient(eEventLogSources Source, const char* DisplayName);
    void ConnectClientSignals(cTaggedEventLogClient* Client);
    void RequestSurfaceArchive();
    // Unpacks a unit's log archive below the export folder; false when it
    // cannot be read or holds anything else.
    bool UnpackLogArchive(const QString& Archive);
    void RackPartDone(bool Success);
    bool AreAllEventLogsCopied() const;
    void EmitIfAllEventLogsCopied();
    void CleanUpGetEventLogsTempFile();

    QString mName;
    std::array<cTaggedEventLogClient*, 6> mClients{};
    QTimer mTouchScreenCopyTimer;
    QTimer mCopyTimeLimit;
    QNetworkAccessManager* mNetworkAccessManager = nullptr;
    QFile mRetrievedLogs;
    qint64 mRetrievedBytes = 0;

    bool mCopying = false;
    bool mRackDone = true;
    bool mSurfaceDone = true;
    bool mTouchScreenDone = true;
    bool mArchiveReceived = true;
    bool mLocalDone = true;
    bool mSuccess = true;
    bool mRackUnlinked = false;
    bool mSurfaceUnlinked = false;
};
