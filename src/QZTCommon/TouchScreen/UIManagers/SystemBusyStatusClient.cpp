#include "QZTCommon/TouchScreen/UIManagers/SystemBusyStatusClient.h"

#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>
#include <QTimer>

#include <cstdio>

namespace
{
constexpr int REPORT_HEADER_BYTES = 2;
constexpr int ENTRY_BYTES = 3;
} // namespace

cSystemBusyStatusClient::cSystemBusyStatusClient(QObject* parent)
    : QObject(parent), cNetObject(OBJECT_NAME, 2), mExitTimer(new QTimer(this))
{
    mExitTimer->setSingleShot(true);
    connect(mExitTimer, &QTimer::timeout, this, &cSystemBusyStatusClient::ExitBusyTimeout);
    connect(this, &cSystemBusyStatusClient::StopTimer, this, &cSystemBusyStatusClient::StopExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::StartTimer, this, &cSystemBusyStatusClient::StartExitBusyTimer);
    connect(this, &cSystemBusyStatusClient::SetBusy, this, &cSystemBusyStatusClient::PrivateSetSystemBusy);
}

cSystemBusyStatusClient::~cSystemBusyStatusClient()
{
    Unregister();
}

void cSystemBusyStatusClient::CreateAssignments(const char* prefix)
{
    char manager[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(manager, sizeof(manager), MANAGER_NAME_FORMAT, prefix != nullptr ? prefix : "");
    QueueLinkCommand(manager, MANAGER_REPORT_PARAMETER, GetName(), REPORT_PARAMETER, false, true, false);
    QueueLinkCommand(manager, MANAGER_HOLD_PARAMETER, GetName(), HOLD_PARAMETER, false, false, true);
}

QList<cSystemBusyStatusClient::sBusyEntry> cSystemBusyStatusClient::GetBusyEntries() const
{
    QMutexLocker lock(&mEntriesMutex);
    return mBusyEntries;
}

void cSystemBusyStatusClient::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case REPORT_PARAMETER:
        SystemBuilderBusyUpdated(message);
        return;
    case HOLD_PARAMETER:
        if (HasParameterData(message, 2, GetName()))
        {
            emit SetBusy(message.GetDataBufferUWORD(0) != 0, false);
            emit ManualEnterBusy();
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cSystemBusyStatusClient::SystemBuilderBusyUpdated(const cTVNetMessage& message)
{
    if (!HasParameterData(message, REPORT_HEADER_BYTES, GetName()))
    {
        return;
    }
    const int count = message.GetDataBufferUBYTE(0);
    if (message.GetLength() < REPORT_HEADER_BYTES + ENTRY_BYTES * count)
    {
        TRACE_ERROR("Busy report of %d entries dropped: it has %d bytes", count, int(message.GetLength()));
        return;
    }
    const bool builderBusy = message.GetDataBufferUBYTE(1) != 0;
    QList<sBusyEntry> entries;
    entries.reserve(count);
    for (int entry = 0; entry < count; ++entry)
    {
        const UWORD offset = UWORD(REPORT_HEADER_BYTES + ENTRY_BYTES * entry);
        entries.append({message.GetDataBufferUBYTE(offset), message.GetDataBufferUBYTE(UWORD(offset + 1)),
                        message.GetDataBufferUBYTE(UWORD(offset + 2))});
    }
    {
        QMutexLocker lock(&mEntriesMutex);
        mBusyEntries = entries;
    }
    if (builderBusy != mBuilderBusy)
    {
        mBuilderBusy = builderBusy;
        // The busy flag belongs to the GUI thread, which gets these signals
        // in order behind any change of it already queued.
        const bool busy = mSystemBusy;
        if (builderBusy)
        {
            busy ? emit StopTimer() : emit SetBusy(true, true);
        }
        else
        {
            busy ? emit StartTimer() : emit SetBusy(false, true);
        }
    }
    emit SystemBusyStatesUpdated();
}

void cSystemBusyStatusClient::SetSystemBusy(bool SystemBusy)
{
    PrivateSetSystemBusy(SystemBusy, false);
    cSyscallLocker lock;
    cTVNetMessage message(2);
    message.SetDataBufferUWORD(HOLD_TICKS, 0);
    message.mConnectionId = 0;
    message.mDestination = mHandle;
    message.mSource = mHandle;
    message.mMethod = HOLD_PARAMETER;
    InformOtherObjects(message);
}

void cSystemBusyStatusClient::PrivateSetSystemBusy(bool SystemBusy, bool Internal)
{
    if (SystemBusy == mSystemBusy)
    {
        StopExitBusyTimer();
        return;
    }
    if (SystemBusy)
    {
        mSystemBusy = true;
        emit SystemBusyChanged(true);
        if (!mBuilderBusy)
        {
            mExitTimer->start(Internal ? REPORTED_EXIT_MSEC : REQUESTED_EXIT_MSEC);
        }
        return;
    }
    if (mBuilderBusy)
    {
        return;
    }
    StopExitBusyTimer();
    LeaveBusy();
}

void cSystemBusyStatusClient::StopExitBusyTimer()
{
    mExitTimer->stop();
}

void cSystemBusyStatusClient::StartExitBusyTimer()
{
    if (mSystemBusy && !mExitTimer->isActive())
    {
        mExitTimer->start(REPORTED_EXIT_MSEC);
    }
}

void cSystemBusyStatusClient::ExitBusyTimeout()
{
    if (!mBuilderBusy && mSystemBusy)
    {
        LeaveBusy();
    }
}

void cSystemBusyStatusClient::LeaveBusy()
{
    mSystemBusy = false;
    emit SystemBusyChanged(false);
}
