#pragma once

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemMethods.h"

#include <QElapsedTimer>
#include <QtTest>
#include <functional>

// A registry router with delivery allowed but no dispatcher thread: the test
// delivers what is buffered by calling DeliverPending, so nothing depends on
// timing. Construct it in init() and destroy it in cleanup().
class cRouterFixture
{
public:
    explicit cRouterFixture(bool createBuilder = false)
    {
        InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, createBuilder);
        gRegistryRouter->SetSyscallPollCanRun(true);
    }
    ~cRouterFixture() { UninitialiseSyscall(); }

    cRouterFixture(const cRouterFixture&) = delete;
    cRouterFixture& operator=(const cRouterFixture&) = delete;

    // Delivers every buffered message, including those queued while delivering.
    void DeliverPending() { gRegistryRouter->SyscallPoll(); }
    ULONG Buffered() const { return gRegistryRouter->GetNumberOfMessagesInBuffer(); }

    // For tests with a peer in another process: ticks and delivers as the
    // engine would, letting the sockets' events in between, until the
    // condition holds; false when it did not within the time.
    bool TickUntil(const std::function<bool()>& condition, int milliseconds)
    {
        QElapsedTimer timer;
        timer.start();
        while (!timer.hasExpired(milliseconds))
        {
            cTVNetMessage tick(0);
            tick.mConnectionId = LOCAL_CONNECTION_ID;
            tick.mDestination = REGISTRY_HANDLE;
            tick.mSource = 0xFFFF;
            tick.mMethod = M_REG_TICK;
            SyscallSendMessage(tick);
            DeliverPending();
            if (condition())
            {
                return true;
            }
            QTest::qWait(1);
        }
        return false;
    }
};
