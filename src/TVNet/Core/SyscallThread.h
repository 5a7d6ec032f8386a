#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

extern QWaitCondition* gSyscallWaitCondition;

// The dispatcher thread: delivers every buffered message through the registry
// router and sleeps until a sender wakes it.
class cSyscallThread : public QThread
{
    Q_OBJECT

public:
    cSyscallThread();
    ~cSyscallThread() override;

    void StartSyscall();
    // Stops delivery and waits for the thread; buffered messages stay buffered.
    void QuitSyscallAndWait();

    // Every sender calls this after queueing. Cheap when the dispatcher is busy:
    // only a sleeping dispatcher needs the wait condition.
    static void WakeDispatcher();

protected:
    void run() override;

private:
    bool mRunning = false;
};
