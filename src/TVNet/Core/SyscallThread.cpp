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
    while (gDispatcherRunning.load())
    {
        gRegistryRouter->SyscallPoll();

        // The sleeping flag is raised before the buffer is looked at again, so a
        // sender that queues after that look sees the flag and wakes us; one that
        // queued before it leaves a count we see. Either way no wake is lost.
        QMutexLocker lock(&gWaitMutex);
        gDispatcherSleeping.store(true);
        if (gDispatcherRunning.load() && gRegistryRouter->GetNumberOfMessagesInBuffer() == 0)
        {
            gWaitCondition.wait(&gWaitMutex);
        }
        gDispatcherSleeping.store(false);
    }
}
