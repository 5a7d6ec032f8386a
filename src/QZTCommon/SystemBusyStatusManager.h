#pragma once

#include "TVNet/Core/NetObject.h"

// Combines the busy reports of the busy-status nodes of every unit, one per
// connection, and publishes the combined state.
// Not finished: the busy hold of the user-interface clients (parameter 0x1002,
// its tick count-down) and the clean-up on a lost connection come with the
// scene and user services; this holds the node reports and the busy report.
class cSystemBusyStatusManager : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "System Busy Status Manager";
    // [busy count, device code] from a node.
    static constexpr UWORD NODE_REPORT_PARAMETER = PARAMETER_BASE + 0;
    // [n, busy, then n times: connection, busy count, device code]
    static constexpr UWORD BUSY_REPORT_PARAMETER = PARAMETER_BASE + 1;
    static constexpr int NUMBER_OF_CONNECTIONS = 71;

    cSystemBusyStatusManager();
    ~cSystemBusyStatusManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    bool IsAnyBusy() const { return mIsBusy; }
    void UnsetConnectionId(UWORD connectionId);
    void SystemBuilderBusyUpdated(const cTVNetMessage& message);
    void UpdateBusyAndNotify();

    UBYTE GetDeviceBusyCount(int connectionId) const;
    ULONG GetDeviceType(int connectionId) const;

private:
    static bool IsConnectionId(int connectionId) { return connectionId >= 0 && connectionId < NUMBER_OF_CONNECTIONS; }
    void FillBusyReport(cTVNetMessage& message) const;

    UBYTE mDeviceBusyCount[NUMBER_OF_CONNECTIONS] = {};
    ULONG mDeviceType[NUMBER_OF_CONNECTIONS] = {};
    bool mIsBusy = false;
};

// The busy-status manager of the current pass of the editor; null between passes.
extern cSystemBusyStatusManager* gSystemBusyStatusManager;
