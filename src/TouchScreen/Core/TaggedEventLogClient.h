#pragma once

#include "Common/Qt/TraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

class cEventLogClient;

// One event log client whose signals carry the log they come from, so that
// one receiver can follow several units' logs and still tell them apart.
class cTaggedEventLogClient : public QObject
{
    Q_OBJECT

public:
    // The client's object name is "<prefix> <name> Event Log Client".
    cTaggedEventLogClient(const char* prefix, eEventLogSources source, const char* name, QObject* parent = nullptr);
    ~cTaggedEventLogClient() override;

    eEventLogSources GetSource() const { return mSource; }
    const QString& GetName() const { return mName; }
    cEventLogClient& GetClient() const { return *mClient; }

    void LinkToServer(const char* serverName, bool keepEarlierRuns, bool linkCopyControls);
    void StartEventTransfer(const QString& destinationFolder);
    void GetEventLogs(const QString& tempFilePath);

public slots:
    void RemoveAllEvents();
    void SafeCopyEvents();

signals:
    void EventOccurredTagged(sTraceEvent event, eEventLogSources source, QString name);
    void PriorEventsOccurredTagged(QList<sTraceEvent> events, bool historyComplete, eEventLogSources source,
                                   QString name);
    void EventLogsCleared(eEventLogSources source);
    void EventLogsCopied(eEventLogSources source);
    void EventLogsReceived(eEventLogSources source, bool Success);
    void EventTransferComplete(eEventLogSources source, bool Success);
    void ServerLost(eEventLogSources source);

private slots:
    void TagEventOccurred(sTraceEvent event);
    void TagPriorEventsOccurred(QList<sTraceEvent> events, bool historyComplete);
    void TagEventLogsCleared();
    void TagEventLogsCopied();
    void TagEventLogsReceived(bool Success);
    void TagEventTransferComplete(bool Success);

private:
    const eEventLogSources mSource;
    const QString mName;
    std::unique_ptr<cEventLogClient> mClient;
};
