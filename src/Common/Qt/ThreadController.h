#pragma once

#include <QObject>
#include <QThread>

class cThreadWorker;

// Owns a thread and the priority it runs at. The worker handed to it lives on
// that thread and is deleted there when the thread finishes.
class cThreadController : public QObject
{
    Q_OBJECT

public:
    explicit cThreadController(QThread::Priority priority);
    // Quits the thread's event loop and waits for it, the worker's destructor
    // included. Never call it on the worker thread itself.
    ~cThreadController() override;

    // Call once, on the thread that created the worker.
    void SetThreadWorkerAndStartThread(cThreadWorker* worker);

    QThread* GetThread() { return &mThread; }

private:
    QThread mThread;
    QThread::Priority mPriority;
};
