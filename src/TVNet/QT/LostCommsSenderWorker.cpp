#include "TVNet/QT/LostCommsSenderWorker.h"

#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TCPConnection.h"

#include <QTimer>
#include <pthread.h>
#include <sched.h>

namespace
{
constexpr int SENDER_REALTIME_PRIORITY = 60;
} // namespace

bool cLostCommsSenderWorker::IsConnectionId(UWORD id)
{
    return id >= 1 && id <= NUMBER_OF_CONNECTIONS;
}

cLostCommsSenderWorker::cLostCommsSenderWorker(int periodMs)
    : mHeartbeat(cTCPConnection::UTIL_HEARTBEAT), mPeriodMs(periodMs)
{
}

void cLostCommsSenderWorker::InitOnThread()
{
    // Heartbeats must leave on time even when the machine is busy.
    sched_param parameters{};
    parameters.sched_priority = SENDER_REALTIME_PRIORITY;
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &parameters) != 0)
    {
        TRACE_ERROR("Unable to set LostCommsSender priority");
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &cLostCommsSenderWorker::TimerFired);
    timer->start(mPeriodMs);
}

void cLostCommsSenderWorker::TimerFired()
{
    SendMessages();
}

void cLostCommsSenderWorker::SendMessages()
{
    cNetworkConnection* network = nullptr;
    for (int index = 0; index < NUMBER_OF_CONNECTIONS; ++index)
    {
        if (!mActive[index])
        {
            continue;
        }
        if (!network && !(network = cNetworkConnection::Instance()))
        {
            return;
        }
        network->SendNetworkDatagramMessage(&mHeartbeat, 1, UWORD(index + 1));
    }
}

void cLostCommsSenderWorker::NewUDPConnectionSlot(UWORD ConnectionId)
{
    if (!IsConnectionId(ConnectionId))
    {
        TRACE_ERROR("Lost Comms Sender given invalid ConnectionId %d", ConnectionId);
        return;
    }
    if (mActive[ConnectionId - 1])
    {
        TRACE_ERROR("Lost Comms Sender already active, ConnectionId %d", ConnectionId);
        return;
    }
    mActive[ConnectionId - 1] = true;
}

void cLostCommsSenderWorker::ConnectionClosedSlot(UWORD ConnectionId)
{
    if (IsConnectionId(ConnectionId))
    {
        mActive[ConnectionId - 1] = false;
    }
}
