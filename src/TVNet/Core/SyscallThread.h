#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>
#include <chrono>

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

    // While messages keep coming less than DENSE_TRAFFIC_GAP apart (an exchange
    // with another unit, a sync), the dispatcher looks for the next one for up
    // to POLL_BEFORE_SLEEP before it sleeps: the answer to a request usually
    // arrives within that, and waking a sleeping thread would add nearly half
    // again to the answer's trip over loopback. Sparse traffic (ticks, a user
    // at a fader) never polls.
    static constexpr std::chrono::microseconds DENSE_TRAFFIC_GAP{1000};
    static constexpr std::chrono::microseconds POLL_BEFORE_SLEEP{100};

protected:
    void run() override;

private:
    // True when a message came within the time; false when the time ran out
    // or delivery stopped.
    static bool PollBeforeSleep();
    bool mRunning = false;
};
