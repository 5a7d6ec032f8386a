#include "QZTCommon/SystemBusyStatusManager.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/SystemMethods.h"
#include "TVNet/Core/Trace.h"

cSystemBusyStatusManager* gSystemBusyStatusManager = nullptr;

cSystemBusyStatusManager::cSystemBusyStatusManager() : cNetObject(OBJECT_NAME, 3, true) {}

cSystemBusyStatusManager::~cSystemBusyStatusManager()
{
    Unregister();
}

void cSystemBusyStatusManager::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case NODE_REPORT_PARAMETER:
        SystemBuilderBusyUpdated(message);
        return;
    case BUSY_REPORT_PARAMETER:
        InformOtherObjects(message);
        return;
    case BUSY_HOLD_PARAMETER:
        BusyHoldRequested(message);
        return;
    case M_OBJECT_REMOVE_FROM_INFORM_LIST:
        if (message.GetLength() >= 8 && message.GetDataBufferUWORD(6) == NODE_REPORT_PARAMETER)
        {
            UnsetConnectionId(message.GetDataBufferUWORD(0));
        }
        break;
    default:
        break;
    }
    cNetObject::EntrypointMessage(message);
}

void cSystemBusyStatusManager::BusyHoldRequested(cTVNetMessage& message)
{
    if (message.GetLength() < 2)
    {
        TRACE_ERROR("Busy hold message too short: %d bytes", message.GetLength());
        return;
    }
    // A hold only ever lengthens the running one.
    const UWORD ticks = message.GetDataBufferUWORD(0);
    if (mBusyHoldTicks < ticks)
    {
        mBusyHoldTicks = ticks;
        UpdateBusyAndNotify();
    }
    InformOtherObjects(message);
}

void cSystemBusyStatusManager::ActionTick()
{
    if (mBusyHoldTicks != 0 && --mBusyHoldTicks == 0)
    {
        UpdateBusyAndNotify();
    }
}

void cSystemBusyStatusManager::ConnectionTerminated(UWORD connectionId, bool flag)
{
    cNetObject::ConnectionTerminated(connectionId, flag);
    if (IsConnectionId(connectionId))
    {
        UnsetConnectionId(connectionId);
    }
}

bool cSystemBusyStatusManager::IsAnyBusy() const
{
    return mIsBusy || (gSystemBusyStatusNode && gSystemBusyStatusNode->IsAnyBusy());
}

void cSystemBusyStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod == BUSY_HOLD_PARAMETER)
    {
        mReplyMessage.SetLength(2);
        mReplyMessage.SetDataBufferUWORD(mBusyHoldTicks, 0);
        mReplyMessage.mSource = mHandle;
        mReplyMessage.mConnectionId = connectionId;
        mReplyMessage.mDestination = handle;
        mReplyMessage.mMethod = method;
        SyscallSendMessage(mReplyMessage);
        return;
    }
    if (sourceMethod != BUSY_REPORT_PARAMETER)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    FillBusyReport(mReplyMessage);
    mReplyMessage.mConnectionId = connectionId;
    mReplyMessage.mDestination = handle;
    mReplyMessage.mMethod = method;
    SyscallSendMessage(mReplyMessage);
}

void cSystemBusyStatusManager::UnsetConnectionId(UWORD connectionId)
{
    if (!IsConnectionId(connectionId))
    {
        TRACE_ERROR("Busy state for connection %d out of range", connectionId);
        return;
    }
    const bool wasBusy = mDeviceBusyCount[connectionId] != 0;
    mDeviceBusyCount[connectionId] = 0;
    mDeviceType[connectionId] = 0;
    if (wasBusy)
    {
        UpdateBusyAndNotify();
    }
}

void cSystemBusyStatusManager::SystemBuilderBusyUpdated(const cTVNetMessage& message)
{
    const int connectionId = message.mConnectionId & 0xFF;
    if (message.GetLength() < 2 || !IsConnectionId(connectionId))
    {
        TRACE_ERROR("Bad busy report: %d bytes on connection %d", message.GetLength(), message.mConnectionId);
        return;
    }
    mDeviceBusyCount[connectionId] = message.GetDataBufferUBYTE(0);
    mDeviceType[connectionId] = message.GetDataBufferUBYTE(1);
    UpdateBusyAndNotify();
}

void cSystemBusyStatusManager::UpdateBusyAndNotify()
{
    mIsBusy = mBusyHoldTicks != 0;
    for (int connectionId = 0; connectionId < NUMBER_OF_CONNECTIONS; ++connectionId)
    {
        if (mDeviceType[connectionId] != 0 && mDeviceBusyCount[connectionId] != 0)
        {
            mIsBusy = true;
        }
    }
    cTVNetMessage report;
    FillBusyReport(report);
    report.mConnectionId = LOCAL_CONNECTION_ID;
    report.mDestination = INVALID_HANDLE;
    report.mMethod = BUSY_REPORT_PARAMETER;
    InformOtherObjects(report);
}

UBYTE cSystemBusyStatusManager::GetDeviceBusyCount(int connectionId) const
{
    return IsConnectionId(connectionId) ? mDeviceBusyCount[connectionId] : 0;
}

ULONG cSystemBusyStatusManager::GetDeviceType(int connectionId) const
{
    return IsConnectionId(connectionId) ? mDeviceType[connectionId] : 0;
}

void cSystemBusyStatusManager::FillBusyReport(cTVNetMessage& message) const
{
    int reporting = 0;
    for (const ULONG type : mDeviceType)
    {
        reporting += type != 0 ? 1 : 0;
    }
    message.SetLength(UWORD(2 + 3 * reporting));
    message.mSource = mHandle;
    message.SetDataBufferUBYTE(UBYTE(reporting), 0);
    message.SetDataBufferUBYTE(mIsBusy ? 1 : 0, 1);
    int index = 2;
    for (int connectionId = 0; connectionId < NUMBER_OF_CONNECTIONS; ++connectionId)
    {
        if (mDeviceType[connectionId] != 0)
        {
            message.SetDataBufferUBYTE(UBYTE(connectionId), index);
            message.SetDataBufferUBYTE(mDeviceBusyCount[connectionId], index + 1);
            message.SetDataBufferUBYTE(UBYTE(mDeviceType[connectionId]), index + 2);
            index += 3;
        }
    }
}
