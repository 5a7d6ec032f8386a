#pragma once

#include "TVNet/Core/NetObject.h"

#include <QMutex>
#include <vector>

class cSystemBusyTrigger;

// The kind of unit a busy report comes from, sent as one byte.
enum eSystemBusyDevice : ULONG
{
    SYSTEM_BUSY_DEVICE_EDITOR = 6,
};

// Counts the busy triggers of this process and publishes the count, with the
// device code, to the busy-status manager it is linked to.
class cSystemBusyStatusNode : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "System Busy Node";
    static constexpr const char* MANAGER_NAME = "System Busy Status Manager";
    // [busy count, device code]
    static constexpr UWORD BUSY_STATE_PARAMETER = PARAMETER_BASE + 0;
    // The node's own command to publish a changed count on the dispatcher.
    static constexpr UWORD FLUSH_BUSY_STATE = PARAMETER_BASE + 1;

    explicit cSystemBusyStatusNode(eSystemBusyDevice device);
    ~cSystemBusyStatusNode() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void RegisterSystemBusyTrigger(cSystemBusyTrigger* trigger);
    void UnregisterSystemBusyTrigger(cSystemBusyTrigger* trigger);
    // Any thread: recounts and, when the count changed, has the dispatcher
    // publish it.
    void UpdateBusyCount();
    bool IsAnyBusy();
    // Links the node both ways to "<prefix>System Busy Status Manager".
    void CreateAssignments(const char* prefix, UBYTE remove);
    void FlushBusyStateMessage();

private:
    eSystemBusyDevice mDevice;
    QMutex mCountLock;
    UBYTE mBusyCount = 0;
    UBYTE mPublishedCount = 0;
    std::vector<cSystemBusyTrigger*> mTriggers;
    QMutex mListLock;
};

extern cSystemBusyStatusNode* gSystemBusyStatusNode;
