#pragma once

#include <QObject>

// Background work that needs its own event loop. The worker is moved onto the
// thread of a cThreadController, set up there and deleted there when the thread
// ends, so it is never deleted by its owner directly.
class cThreadWorker : public QObject
{
    Q_OBJECT

public:
    // No parent: a parented object cannot be moved to another thread.
    cThreadWorker();

    friend class cThreadController;

protected slots:
    // Runs once on the worker thread before its event loop starts; sockets,
    // timers and their connections are created here so they live on that thread.
    virtual void InitOnThread();
};
