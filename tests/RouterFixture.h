#pragma once

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"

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
};
