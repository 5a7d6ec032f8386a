#pragma once

#include <atomic>

// Embedded by a component that can make the whole system busy; the busy-status
// node counts the triggers whose flag is set.
class cSystemBusyTrigger
{
public:
    // Registers with the busy-status node, which must exist already.
    explicit cSystemBusyTrigger(const char* name);
    virtual ~cSystemBusyTrigger();

    cSystemBusyTrigger(const cSystemBusyTrigger&) = delete;
    cSystemBusyTrigger& operator=(const cSystemBusyTrigger&) = delete;

    bool IsThisBusy() const { return mBusy; }
    // Any thread.
    void SetTriggerIsBusy(bool busy);
    const char* GetTriggerName() const { return mTriggerName; }

private:
    const char* mTriggerName;
    std::atomic<bool> mBusy{false};
};
