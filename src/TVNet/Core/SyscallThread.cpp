#include "TVNet/Core/SyscallThread.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"

#include <atomic>

QWaitCondition* gSyscallWaitCondition = nullptr;

namespace
{
// Process-lifetime wake state, so that a sender on another thread never touches
// a dispatcher that is being destroyed.
QMutex gWaitMutex;
QWaitCondition gWaitCondition;
std::atomic<bool> gDispatcherSleeping{false};
std::atomic<bool> gDispatcherRunning{false};
} // namespace

cSyscallThread::cSyscallThread()
{
    gSyscallWaitCondition = &gWaitCondition;
}

cSyscallThread::~cSyscallThread()
{
    QuitSyscallAndWait();
    gSyscallWaitCondition = nullptr;
}

void cSyscallThread::StartSyscall()
{
    if (mRunning)
    {
        return;
    }
    gRegistryRouter->SetSyscallPollCanRun(true);
    mRunning = true;
    gDispatcherRunning = true;
    start(QThread::NormalPriority);
}

void cSyscallThread::QuitSyscallAndWait()
{
    if (!mRunning)
    {
        return;
    }
    {
        QMutexLocker lock(&gWaitMutex);
        mRunning = false;
        gDispatcherRunning = false;
        if (gRegistryRouter)
        {
            gRegistryRouter->SetSyscallPollCanRun(false);
        }
        gWaitCondition.wakeAll();
    }
    wait();
    if (gSystemBuilder)
    {
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
}

void cSyscallThread::WakeDispatcher()
{
    if (gDispatcherSleeping.load())
    {
        QMutexLocker lock(&gWaitMutex);
        gWaitCondition.wakeAll();
    }
}

void cSyscallThread::run()
{
    bool trafficIsDense = false;
    while (gDispatcherRunning.load())
    {
        gRegistryRouter->SyscallPoll();
        if (trafficIsDense && PollBeforeSleep())
        {
            continue;
        }

        // The sleeping flag is raised before the buffer is looked at again, so a
        // sender that queues after that look sees the flag and wakes us; one that
        // queued before it leaves a count we see. Either way no wake is lost.
        QMutexLocker lock(&gWaitMutex);
        gDispatcherSleeping.store(true);
        const auto asleep = std::chrono::steady_clock::now();
        if (gDispatcherRunning.load() && gRegistryRouter->GetNumberOfMessagesInBuffer() == 0)
        {
            gWaitCondition.wait(&gWaitMutex);
        }
        gDispatcherSleeping.store(false);
        trafficIsDense = std::chrono::steady_clock::now() - asleep < DENSE_TRAFFIC_GAP;
    }
}

bool cSyscallThread::PollBeforeSleep()
{
    const auto deadline = std::chrono::steady_clock::now() + POLL_BEFORE_SLEEP;
    while (gDispatcherRunning.load(std::memory_order_relaxed))
    {
        if (gRegistryRouter->HasBufferedMessages())
        {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            return false;
        }
        // The thread that is about to queue may be waiting for this very core.
        QThread::yieldCurrentThread();
    }
    return false;
}
