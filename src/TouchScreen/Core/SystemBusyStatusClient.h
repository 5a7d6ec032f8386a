#pragma once

#include "TVNet/Core/NetObject.h"

#include <atomic>

// The touch screen's view of the system busy state, and its way of holding
// the system busy for a moment after a user action.
class cSystemBusyStatusClient : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "System Busy Status Client";
    static constexpr const char* MANAGER_NAME = "System Busy Status Manager";
    static constexpr UWORD REPORT_PARAMETER = PARAMETER_BASE + 0;
    static constexpr UWORD HOLD_PARAMETER = PARAMETER_BASE + 1;
    // Action ticks of the hold after a user action: three seconds.
    static constexpr UWORD HOLD_TICKS = 150;

    cSystemBusyStatusClient();
    ~cSystemBusyStatusClient() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    void CreateAssignments(const char* prefix);
    // Any thread. Busy holds the system busy; there is nothing to release.
    void SetSystemBusy(bool busy);
    bool IsSystemBusy() const { return mSystemBusy; }

private:
    std::atomic<bool> mSystemBusy{false};
};
