#pragma once

#include <QObject>

class cDiagnosticsWatcher;

// Answers the diagnostics watcher's ping on the event loop being watched.
class cEventCatcher : public QObject
{
    Q_OBJECT

public:
    explicit cEventCatcher(cDiagnosticsWatcher* watcher) : mWatcher(watcher) {}

public slots:
    void CatchPing();

private:
    cDiagnosticsWatcher* mWatcher;
};
