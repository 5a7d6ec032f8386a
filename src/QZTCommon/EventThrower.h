#pragma once

#include <QObject>

// Sends the diagnostics watcher's ping from the watcher's own thread.
class cEventThrower : public QObject
{
    Q_OBJECT

public:
    void FireEventPing() { emit EventPing(); }

signals:
    void EventPing();
};
