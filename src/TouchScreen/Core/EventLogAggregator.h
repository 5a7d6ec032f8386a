#pragma once

#include "Common/Qt/TraceEvent.h"
#include "TouchScreen/Core/EventLogSources.h"

#include <QObject>

// Gathers the event logs of every unit a screen can see into one stream
// tagged with its source.
// Not finished: only the name and the signals its users connect to; the
// tagged clients, the links and the copy-all-logs operation come with the
// event log aggregator.
class cEventLogAggregator : public QObject
{
    Q_OBJECT

public:
    explicit cEventLogAggregator(const char* Name);

    const QString& GetName() const { return mName; }
    void Link(bool KeepEarlierRuns, bool LinkCopyControls);
    bool IsLinked() const { return mLinked; }

signals:
    void EventOccurredFromAggregator(sTraceEvent Event, eEventLogSources Source, QString Name);
    void PriorEventsOccurredFromAggregator(QList<sTraceEvent> Events, bool EndOfRecentHistory, eEventLogSources Source,
                                           QString Name);
    void EventLogsCleared(eEventLogSources Source);
    void AllEventLogsCopied(bool ReceivedRemoteLogs);

private:
    QString mName;
    bool mLinked = false;
};
