#include "TVNet/QT/NetworkConnection.h"

#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/ClientConnectionThreadController.h"
#include "TVNet/QT/ClientConnectionThreadWorker.h"
#include "TVNet/QT/LostCommsReceiverController.h"
#include "TVNet/QT/LostCommsSenderController.h"
#include "TVNet/QT/ServerConnectionThreadController.h"
#include "TVNet/QT/TCPConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <atomic>
#include <unistd.h>

Q_DECLARE_METATYPE(std::string)

cNetworkConnection* cNetworkConnection::mNetworkConnection = nullptr;
bool cNetworkConnection::mAllowInstanceOf = true;
QMutex cNetworkConnection::mAllowInstanceMutex;
QMutex cNetworkConnection::mSingletonMutex;

namespace
{
std::atomic<cNetworkConnection*> gNetworkConnection{nullptr};

bool OnMainThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// The dispatcher lock, where the registry router exists.
class cDispatcherLock
{
public:
    cDispatcherLock() : mLocked(gRegistryRouter != nullptr)
    {
        if (mLocked)
        {
            SyscallMessagesPollLock();
        }
    }
    ~cDispatcherLock()
    {
        if (mLocked)
        {
            SyscallMessagesPollUnLock();
        }
    }
    cDispatcherLock(const cDispatcherLock&) = delete;
    cDispatcherLock& operator=(const cDispatcherLock&) = delete;

private:
    const bool mLocked;
};
} // namespace

cNetworkConnection* cNetworkConnection::Instance()
{
    QMutexLocker allowLock(&mAllowInstanceMutex);
    if (!mAllowInstanceOf)
    {
        TRACE_ERROR("Network Connection access after destruction");
        return nullptr;
    }
    if (mNetworkConnection)
    {
        return mNetworkConnection;
    }
    if (!OnMainThread())
    {
        TRACE_ERROR("Attempting to create instance on non-main thread");
        return nullptr;
    }
    QMutexLocker lock(&mSingletonMutex);
    if (!mNetworkConnection)
    {
        mNetworkConnection = new cNetworkConnection();
        gNetworkConnection = mNetworkConnection;
    }
    return mNetworkConnection;
}

void cNetworkConnection::AllowInstanceOf(bool allow)
{
    QMutexLocker lock(&mAllowInstanceMutex);
    mAllowInstanceOf = allow;
}

void cNetworkConnection::DeleteInstance()
{
    if (!OnMainThread())
    {
        TRACE_ERROR("Attempting to delete instance on non-main thread");
        return;
    }
    cNetworkConnection* instance = nullptr;
    {
        QMutexLocker lock(&mSingletonMutex);
        gNetworkConnection = nullptr;
        instance = mNetworkConnection;
        if (instance)
        {
            instance->Uninitialise();
        }
        QMutexLocker allowLock(&mAllowInstanceMutex);
        mNetworkConnection = nullptr;
    }
    delete instance;
}

cNetworkConnection::cNetworkConnection() : QObject(nullptr)
{
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(this, &cNetworkConnection::DisconnectAtIndexRightNow, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::DirectConnection);
    connect(this, &cNetworkConnection::CallDisconnectAtIndex, this, &cNetworkConnection::DisconnectAtIndex,
            Qt::QueuedConnection);
    SetBackOffClock(nullptr);
}

cNetworkConnection::~cNetworkConnection()
{
    Uninitialise();
    UninitialiseLostComms();
}

void cNetworkConnection::Uninitialise()
{
    QList<cConnectionThreadControllerBase*> stopping;
    {
        QMutexLocker lock(&mConnectionTableMutex);
        for (int index = 0; index < MAX_CONNECTIONS; ++index)
        {
            if (cConnectionThreadControllerBase* controller = mConnectionThreads[index])
            {
                FreeSlot(index);
                controller->Quit();
                stopping.append(controller);
            }
        }
        stopping.append(mRetiringControllers);
        mRetiringControllers.clear();
        for (cClientConnectionThreadController* controller : qAsConst(mConnectingControllers))
        {
            FreeSlot(controller->GetConnectionID() - 1);
            controller->Quit();
            stopping.append(controller);
        }
        mConnectingControllers.clear();
    }
    // The workers' destructors send BYE on every connection still open.
    for (cConnectionThreadControllerBase* controller : qAsConst(stopping))
    {
        controller->Wait();
        delete controller;
    }
}

void cNetworkConnection::InitialiseLostComms(int heartbeatPeriodMs)
{
    if (!OnMainThread())
    {
        TRACE_ERROR("Must be called on main thread");
        return;
    }
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsSender || mLostCommsReceiver)
    {
        TRACE_ERROR("Inconsistent state");
        return;
    }
    mLostCommsSender = new cLostCommsSenderController(heartbeatPeriodMs);
    mLostCommsReceiver = new cLostCommsReceiverController(heartbeatPeriodMs);
    connect(mLostCommsReceiver, &cLostCommsReceiverController::UnitLowTTLWarning, this,
            &cNetworkConnection::UnitLowTTLWarning);
}

void cNetworkConnection::UninitialiseLostComms()
{
    if (!OnMainThread())
    {
        TRACE_ERROR("Must be called on main thread");
        return;
    }
    cLostCommsReceiverController* receiver = nullptr;
    cLostCommsSenderController* sender = nullptr;
    {
        QMutexLocker lock(&mLostCommsMutex);
        if ((mLostCommsReceiver == nullptr) != (mLostCommsSender == nullptr))
        {
            TRACE_ERROR("Inconsistent state: %s,  %s", mLostCommsReceiver ? "Reciever Present" : "Reciever Null",
                        mLostCommsSender ? "Sender Present" : "Sender Null");
        }
        receiver = mLostCommsReceiver;
        mLostCommsReceiver = nullptr;
        sender = mLostCommsSender;
        mLostCommsSender = nullptr;
    }
    // Joined without the mutex: a watcher taking a connection down needs it.
    delete receiver;
    delete sender;
}

UWORD cNetworkConnection::AcquireNextAvaiableConnectionID()
{
    QMutexLocker lock(&mConnectionTableMutex);
    for (int index = 0; index < MAX_CONNECTIONS; ++index)
    {
        if (!mIdInUse[index])
        {
            mIdInUse[index] = true;
            ++mNumberOfConnections;
            emit NumberOfConnectionsChanged(mNumberOfConnections);
            return UWORD(index + 1);
        }
    }
    TRACE_ERROR("All availible connections are in use");
    return INVALID_CONNECTION_ID;
}

void cNetworkConnection::ReleaseConnectionID(UWORD id)
{
    if (!IsConnectionId(id))
    {
        TRACE_ERROR("Invalid Connection ID %d", id);
        return;
    }
    QMutexLocker lock(&mConnectionTableMutex);
    if (mIdInUse[id - 1])
    {
        FreeSlot(id - 1);
    }
}

void cNetworkConnection::FreeSlot(int index)
{
    QMutexLocker lock(&mConnectionTableMutex);
    mConnectionThreads[index] = nullptr;
    mIdInUse[index] = false;
    --mNumberOfConnections;
    emit NumberOfConnectionsChanged(mNumberOfConnections);
}

void cNetworkConnection::SetConnectionThreadAtIndex(cConnectionThreadControllerBase* controller, UWORD index)
{
    if (index >= MAX_CONNECTIONS)
    {
        TRACE_ERROR("Invalid connection index %d", index);
        return;
    }
    QMutexLocker lock(&mConnectionTableMutex);
    if ((controller != nullptr) != mIdInUse[index])
    {
        TRACE_ERROR("Inconsistent state");
    }
    mConnectionThreads[index] = controller;
}

cConnectionThreadControllerBase* cNetworkConnection::GetConnectionThreadFromConnectionID(UWORD id)
{
    return IsConnectionId(id) ? mConnectionThreads[id - 1] : nullptr;
}

cConnectionThreadControllerBase* cNetworkConnection::ControllerFor(UWORD id)
{
    QMutexLocker lock(&mConnectionTableMutex);
    return GetConnectionThreadFromConnectionID(id);
}

UBYTE cNetworkConnection::GetNumberOfConnections()
{
    QMutexLocker lock(&mConnectionTableMutex);
    return mNumberOfConnections;
}

void cNetworkConnection::StartConnection(cConnectionThreadControllerBase* controller)
{
    connect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
            &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->Start();
}

cClientConnectionThreadController* cNetworkConnection::StartOutgoingConnection(const std::string& hostName,
                                                                               bool inBackground)
{
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == INVALID_CONNECTION_ID)
    {
        TRACE_DIAGNOSTIC("Outgoing Remote Connection rejected: \"%s\"", hostName.c_str());
        return nullptr;
    }
    TRACE_DIAGNOSTIC("Outgoing Remote Connection: %d - \"%s\"", id, hostName.c_str());
    auto* controller = new cClientConnectionThreadController(id, hostName);
    if (inBackground)
    {
        {
            QMutexLocker lock(&mConnectionTableMutex);
            mConnectingControllers.append(controller);
        }
        // Connected before the thread starts, so an attempt that ends at once is not missed.
        connect(
            controller, &cClientConnectionThreadController::ConnectionAttemptFinished, this,
            [this, controller, hostName]
            {
                {
                    QMutexLocker lock(&mConnectionTableMutex);
                    if (!mConnectingControllers.removeOne(controller))
                    {
                        return;
                    }
                }
                EndBackgroundConnection(hostName, CompleteOutgoingConnection(controller, hostName));
            },
            Qt::QueuedConnection);
    }
    StartConnection(controller);
    return controller;
}

UWORD cNetworkConnection::OutgoingRemoteConnection(const std::string& hostName)
{
    cClientConnectionThreadController* controller = StartOutgoingConnection(hostName, false);
    if (!controller)
    {
        return INVALID_CONNECTION_ID;
    }
    SetPendingClientConnectionThread(controller);
    // Bounded: the worker gives the attempt up after a few seconds.
    controller->WaitForSocketAttemptingConnection();
    SetPendingClientConnectionThread(nullptr);
    return CompleteOutgoingConnection(controller, hostName);
}

UWORD cNetworkConnection::CompleteOutgoingConnection(cClientConnectionThreadController* controller,
                                                     const std::string& hostName)
{
    const UWORD id = controller->GetConnectionID();
    if (controller->IsSocketConnected())
    {
        controller->moveToThread(thread());
        SetConnectionThreadAtIndex(controller, UWORD(id - 1));
        return id;
    }
    TRACE_DIAGNOSTIC("Unsuccessful Connection: %d, Code: %d, Resolved: %s - \"%s\"", id,
                     controller->GetSocketErrorValue(), controller->DidHostNameResolve() ? "True" : "False",
                     hostName.c_str());
    disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
               &cNetworkConnection::ConnectionThreadHasDisconnected);
    controller->DontRegisterForLostComms();
    CloseLostComms(id);
    ReleaseConnectionID(id);
    delete controller;
    return INVALID_CONNECTION_ID;
}

bool cNetworkConnection::ConnectInBackground(const std::string& hostName)
{
    {
        QMutexLocker lock(&mBackOffMutex);
        switch (mBackOff.Begin(hostName, mBackOffClock()))
        {
        case cConnectBackOff::eBackingOff:
            return false;
        case cConnectBackOff::eAlreadyRunning:
            return true;
        case cConnectBackOff::eStarted:
            break;
        }
    }
    // Controllers are made and reaped on the main thread.
    QMetaObject::invokeMethod(
        this, [this, hostName] { StartBackgroundConnection(hostName); }, Qt::QueuedConnection);
    return true;
}

void cNetworkConnection::StartBackgroundConnection(const std::string& hostName)
{
    // A connection may have been made since the attempt was asked for.
    const UWORD existing = GetConnectionIDFromHostName(hostName);
    if (existing != INVALID_CONNECTION_ID || !StartOutgoingConnection(hostName, true))
    {
        EndBackgroundConnection(hostName, existing);
    }
}

void cNetworkConnection::EndBackgroundConnection(const std::string& hostName, UWORD connectionId)
{
    {
        QMutexLocker lock(&mBackOffMutex);
        mBackOff.End(hostName, mBackOffClock(), connectionId != INVALID_CONNECTION_ID);
    }
    if (gRegistryRouter)
    {
        gRegistryRouter->ConnectionAttemptEnded(hostName, connectionId);
    }
}

void cNetworkConnection::SetBackOffClock(std::function<qint64()> clock)
{
    QMutexLocker lock(&mBackOffMutex);
    mBackOffClock = clock ? std::move(clock) : [] { return QDeadlineTimer::current().deadline(); };
}

void cNetworkConnection::IncomingRemoteConnection(qintptr socketDescriptor)
{
    TRACE_DIAGNOSTIC("Incoming Remote Connection");
    const UWORD id = AcquireNextAvaiableConnectionID();
    if (id == INVALID_CONNECTION_ID)
    {
        // Nobody would ever read or close it.
        ::close(int(socketDescriptor));
        return;
    }
    auto* controller = new cServerConnectionThreadController(id, socketDescriptor);
    StartConnection(controller);
    controller->moveToThread(thread());
    SetConnectionThreadAtIndex(controller, UWORD(id - 1));
}

void cNetworkConnection::SetPendingClientConnectionThread(cClientConnectionThreadController* controller)
{
    QMutexLocker lock(&mPendingClientMutex);
    if (controller && mPendingClientConnection)
    {
        TRACE_ERROR("Pending thread already set");
    }
    mPendingClientConnection = controller;
}

void cNetworkConnection::AbortPendingClientConnection()
{
    QMutexLocker lock(&mPendingClientMutex);
    if (mPendingClientConnection)
    {
        mPendingClientConnection->AbortPendingConnectionAttempt();
    }
}

UWORD cNetworkConnection::GetConnectionIDFromHostName(const std::string& hostName)
{
    QMutexLocker lock(&mConnectionTableMutex);
    for (int index = 0; index < MAX_CONNECTIONS; ++index)
    {
        if (mConnectionThreads[index] && mConnectionThreads[index]->GetHostName() == hostName)
        {
            return UWORD(index + 1);
        }
    }
    return INVALID_CONNECTION_ID;
}

std::string cNetworkConnection::GetHostNameFromConnectionID(UWORD id)
{
    QMutexLocker lock(&mConnectionTableMutex);
    cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(id);
    return controller ? controller->GetHostName() : std::string();
}

std::string cNetworkConnection::GetHostStringFromConnectionID(UWORD id)
{
    QMutexLocker lock(&mConnectionTableMutex);
    cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(id);
    return controller ? controller->GetHostDescription() : std::string();
}

QHostAddress cNetworkConnection::GetRemoteAddressFromHostName(const std::string& hostName)
{
    QMutexLocker lock(&mConnectionTableMutex);
    const UWORD id = GetConnectionIDFromHostName(hostName);
    cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(id);
    return controller ? controller->GetRemoteAddress() : QHostAddress();
}

void cNetworkConnection::SendNetworkMessage(const cTVNetMessage& message)
{
    QMutexLocker lock(&mConnectionTableMutex);
    if (cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(message.mConnectionId))
    {
        controller->SendNetworkMessage(message);
    }
}

void cNetworkConnection::SendNetworkDatagramMessage(const cTVNetMessage& message)
{
    QMutexLocker lock(&mConnectionTableMutex);
    if (cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(message.mConnectionId))
    {
        controller->SendNetworkDatagramMessage(message);
    }
}

void cNetworkConnection::SendNetworkDatagramMessage(unsigned char* data, UWORD length, UWORD connectionId)
{
    QMutexLocker lock(&mConnectionTableMutex);
    if (cConnectionThreadControllerBase* controller = GetConnectionThreadFromConnectionID(connectionId))
    {
        controller->SendNetworkDatagramMessage(data, length);
    }
}

void cNetworkConnection::UtilityMessageReceived(unsigned char* data, int length, UWORD connectionId)
{
    if (length < 1)
    {
        TRACE_ERROR("Empty Util Message Received, ConnectionId %d", connectionId);
        return;
    }
    if (data[0] != cTCPConnection::UTIL_HEARTBEAT)
    {
        TRACE_ERROR("Unknown Util Message Received Byte[0] %d", data[0]);
        return;
    }
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsReceiver)
    {
        mLostCommsReceiver->ReceivedMessage(connectionId);
    }
}

void cNetworkConnection::RegisterConnectionWithLostComms(UWORD connectionId)
{
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsSender)
    {
        mLostCommsSender->NewUDPConnection(connectionId);
    }
    if (mLostCommsReceiver)
    {
        mLostCommsReceiver->NewUDPConnection(connectionId);
    }
}

void cNetworkConnection::CloseLostComms(UWORD connectionId)
{
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsReceiver)
    {
        mLostCommsReceiver->ConnectionClosed(connectionId);
    }
    if (mLostCommsSender)
    {
        mLostCommsSender->ConnectionClosed(connectionId);
    }
}

void cNetworkConnection::SetReportLostComms(UWORD connectionId, bool report)
{
    QMutexLocker lock(&mLostCommsMutex);
    if (mLostCommsReceiver)
    {
        mLostCommsReceiver->SetReportLostComms(connectionId, report);
    }
}

void cNetworkConnection::LostCommsForConnectionID(UWORD connectionId)
{
    if (!IsConnectionId(connectionId))
    {
        TRACE_ERROR("Invalid Connection ID %d", connectionId);
        return;
    }
    cDispatcherLock dispatcherLock;
    QMutexLocker lock(&mConnectionTableMutex);
    if (cConnectionThreadControllerBase* controller = mConnectionThreads[connectionId - 1])
    {
        const std::string hostName = controller->GetHostName();
        // The worker must not try a BYE the peer will never read.
        controller->SetHasLostComms(true);
        emit DisconnectAtIndexRightNow(UWORD(connectionId - 1), true);
        emit LostComms(connectionId, hostName);
    }
}

void cNetworkConnection::DisconnectConnectionID(UWORD id)
{
    if (!IsConnectionId(id))
    {
        TRACE_ERROR("Invalid Connection ID");
        return;
    }
    emit CallDisconnectAtIndex(UWORD(id - 1), false);
}

void cNetworkConnection::DisconnectFromHost(const std::string& hostName)
{
    const UWORD id = GetConnectionIDFromHostName(hostName);
    if (id == INVALID_CONNECTION_ID)
    {
        TRACE_ERROR("Cannot find connection for host: %s", hostName.c_str());
        return;
    }
    emit CallDisconnectAtIndex(UWORD(id - 1), false);
}

void cNetworkConnection::ConnectionThreadHasDisconnected(UWORD ConnectionID)
{
    if (!IsConnectionId(ConnectionID))
    {
        TRACE_ERROR("Invalid Connection ID %d", ConnectionID);
        return;
    }
    if (cConnectionThreadControllerBase* controller = ControllerFor(ConnectionID))
    {
        // One connection is taken down once.
        disconnect(controller, &cConnectionThreadControllerBase::ConnectionThreadDisconnected, this,
                   &cNetworkConnection::ConnectionThreadHasDisconnected);
        emit CallDisconnectAtIndex(UWORD(ConnectionID - 1), false);
    }
}

void cNetworkConnection::DisconnectAtIndex(UWORD Index, bool LostComms)
{
    if (Index >= MAX_CONNECTIONS)
    {
        TRACE_ERROR("Invalid connection index %d", Index);
        return;
    }
    const UWORD id = UWORD(Index + 1);
    cConnectionThreadControllerBase* controller = nullptr;
    {
        cDispatcherLock dispatcherLock;
        QMutexLocker lock(&mConnectionTableMutex);
        CloseLostComms(id);
        controller = mConnectionThreads[Index];
        if (!controller)
        {
            return;
        }
        emit ConnectionDisconnected(id, controller->GetHostName(), controller->WasSocketErrorReported(),
                                    controller->GetSocketError());
        if (gRegistryRouter)
        {
            gRegistryRouter->ConnectionTerminated(id, LostComms);
        }
        FreeSlot(Index);
        mRetiringControllers.append(controller);
    }
    // Joining here could take up to the BYE time-out with the dispatcher (or
    // the heartbeat watcher) stalled, so the thread is only asked to end.
    RetireController(controller);
}

void cNetworkConnection::RetireController(cConnectionThreadControllerBase* controller)
{
    connect(
        controller->GetThread(), &QThread::finished, this, [this, controller] { ReapController(controller); },
        Qt::QueuedConnection);
    controller->Quit();
}

void cNetworkConnection::ReapController(cConnectionThreadControllerBase* controller)
{
    {
        QMutexLocker lock(&mConnectionTableMutex);
        if (!mRetiringControllers.removeOne(controller))
        {
            return;
        }
    }
    delete controller;
}

void NetworkInitialise()
{
    cNetworkConnection::Instance();
}

void SetNetworkConnection(cNetworkConnection* connection)
{
    gNetworkConnection = connection;
}

UWORD NetworkFindConnection(const char* hostName)
{
    cNetworkConnection* connection = gNetworkConnection.load();
    if (!connection || !hostName)
    {
        return INVALID_CONNECTION_ID;
    }
    const UWORD existing = connection->GetConnectionIDFromHostName(hostName);
    return existing != INVALID_CONNECTION_ID ? existing : connection->OutgoingRemoteConnection(hostName);
}

UWORD NetworkExistingConnection(const char* hostName)
{
    cNetworkConnection* connection = gNetworkConnection.load();
    return connection && hostName ? connection->GetConnectionIDFromHostName(hostName) : INVALID_CONNECTION_ID;
}

bool NetworkConnectInBackground(const char* hostName)
{
    cNetworkConnection* connection = gNetworkConnection.load();
    return connection && hostName && connection->ConnectInBackground(hostName);
}

void SendNetworkMessage(const cTVNetMessage& message)
{
    if (cNetworkConnection* connection = gNetworkConnection.load())
    {
        connection->SendNetworkMessage(message);
    }
}

void SendNetworkDatagramMessage(const cTVNetMessage& message)
{
    if (cNetworkConnection* connection = gNetworkConnection.load())
    {
        connection->SendNetworkDatagramMessage(message);
    }
}

std::string NetworkGetHostNameFromConnId(UWORD id)
{
    cNetworkConnection* connection = gNetworkConnection.load();
    return connection ? connection->GetHostNameFromConnectionID(id) : std::string();
}

UBYTE NetworkGetNumberOfConnections()
{
    cNetworkConnection* connection = gNetworkConnection.load();
    return connection ? connection->GetNumberOfConnections() : 0;
}
