#include "TVNet/QT/LostCommsReceiverWorker.h"

#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <QTimer>

bool cLostCommsReceiverWorker::IsConnectionId(UWORD id)
{
    return id >= 1 && id <= NUMBER_OF_CONNECTIONS;
}

cLostCommsReceiverWorker::cLostCommsReceiverWorker(int periodMs) : mPeriodMs(periodMs) {}

void cLostCommsReceiverWorker::InitOnThread()
{
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &cLostCommsReceiverWorker::TimerFired);
    timer->start(mPeriodMs);
}

void cLostCommsReceiverWorker::TimerFired()
{
    AgeTTL();
}

void cLostCommsReceiverWorker::SetReportLostComms(UWORD id, bool report)
{
    if (!IsConnectionId(id))
    {
        TRACE_ERROR("Invalid ConnectionId %d", id);
        return;
    }
    QMutexLocker lock(&mReportMutex);
    mEntries[id - 1].mReportLostComms = report;
}

bool cLostCommsReceiverWorker::GetReportLostComms(UWORD id)
{
    if (!IsConnectionId(id))
    {
        TRACE_ERROR("Invalid ConnectionId %d", id);
        return false;
    }
    QMutexLocker lock(&mReportMutex);
    return mEntries[id - 1].mReportLostComms;
}

void cLostCommsReceiverWorker::ReceivedMessageSlot(UWORD LocalConnectionId)
{
    // Heartbeats for connections that are not watched change nothing.
    if (IsConnectionId(LocalConnectionId) && mEntries[LocalConnectionId - 1].mTimeToLive != 0)
    {
        mEntries[LocalConnectionId - 1].mTimeToLive = TIME_TO_LIVE;
    }
}

void cLostCommsReceiverWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (!IsConnectionId(ConnectionId))
    {
        TRACE_ERROR("Lost Comms Receiver given invalid ConnectionId %d", ConnectionId);
        return;
    }
    sConnectionEntry& entry = mEntries[ConnectionId - 1];
    if (entry.mTimeToLive != 0)
    {
        TRACE_ERROR("Lost Comms Receiver Unit Already in Use, ConnectionId %d", ConnectionId);
        return;
    }
    entry.mTimeToLive = TIME_TO_LIVE;
    QMutexLocker lock(&mReportMutex);
    entry.mReportLostComms = true;
}

void cLostCommsReceiverWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (IsConnectionId(ConnectionId))
    {
        mEntries[ConnectionId - 1].mTimeToLive = 0;
    }
}

void cLostCommsReceiverWorker::AgeTTL()
{
    for (int index = 0; index < NUMBER_OF_CONNECTIONS; ++index)
    {
        sConnectionEntry& entry = mEntries[index];
        if (entry.mTimeToLive == 0)
        {
            continue;
        }
        const UWORD id = UWORD(index + 1);
        --entry.mTimeToLive;
        if (entry.mTimeToLive <= LOW_TIME_TO_LIVE && !entry.mLowWarningGiven)
        {
            entry.mLowWarningGiven = true;
            emit UnitLowTTLWarning(id, true);
        }
        else if (entry.mTimeToLive > LOW_TIME_TO_LIVE && entry.mLowWarningGiven)
        {
            entry.mLowWarningGiven = false;
            emit UnitLowTTLWarning(id, false);
        }
        if (entry.mTimeToLive == 0)
        {
            LogLostComms(UWORD(index));
            if (cNetworkConnection* network = cNetworkConnection::Instance())
            {
                network->LostCommsForConnectionID(id);
            }
        }
    }
}

void cLostCommsReceiverWorker::LogLostComms(UWORD index)
{
    if (!GetReportLostComms(UWORD(index + 1)))
    {
        return;
    }
    cNetworkConnection* network = cNetworkConnection::Instance();
    const std::string description = network ? network->GetHostStringFromConnectionID(UWORD(index + 1)) : std::string();
    TRACE_HISTORY("Communication lost to unit - %s", description.c_str());
}
