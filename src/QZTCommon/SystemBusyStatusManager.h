#pragma once

#include "TVNet/Core/NetObject.h"

// Combines the busy reports of the busy-status nodes of every unit, one per
// connection, with the busy hold the user-interface clients ask for after a
// user action, and publishes the combined state.
class cSystemBusyStatusManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "System Busy Status Manager";
    // [busy count, device code] from a node.
    static constexpr UWORD NODE_REPORT_PARAMETER = PARAMETER_BASE + 0;
    // [n, busy, then n times: connection, busy count, device code]
    static constexpr UWORD BUSY_REPORT_PARAMETER = PARAMETER_BASE + 1;
    // [UWORD action ticks] the system stays busy for at least this long.
    static constexpr UWORD BUSY_HOLD_PARAMETER = PARAMETER_BASE + 2;
    static constexpr int NUMBER_OF_CONNECTIONS = 71;

    cSystemBusyStatusManager();
    ~cSystemBusyStatusManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    void ActionTick() override;
    void ConnectionTerminated(UWORD connectionId, bool flag) override;

    // Also asks the local node, whose report may still be on its way.
    bool IsAnyBusy() const;
    void UnsetConnectionId(UWORD connectionId);
    void SystemBuilderBusyUpdated(const cTVNetMessage& message);
    void UpdateBusyAndNotify();

    UBYTE GetDeviceBusyCount(int connectionId) const;
    ULONG GetDeviceType(int connectionId) const;
    UWORD GetBusyHoldTicks() const { return mBusyHoldTicks; }

private:
    static bool IsConnectionId(int connectionId) { return connectionId >= 0 && connectionId < NUMBER_OF_CONNECTIONS; }
    void FillBusyReport(cTVNetMessage& message) const;
    void BusyHoldRequested(cTVNetMessage& message);

    UBYTE mDeviceBusyCount[NUMBER_OF_CONNECTIONS] = {};
    ULONG mDeviceType[NUMBER_OF_CONNECTIONS] = {};
    bool mIsBusy = false;
    UWORD mBusyHoldTicks = 0;
};

// The busy-status manager of the current pass of the editor; null between passes.
extern cSystemBusyStatusManager* gSystemBusyStatusManager;
