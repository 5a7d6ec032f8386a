#include "TVNet/QT/ClientConnectionThreadWorker.h"

#include "TVNet/Core/Trace.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TVNet/QT/TCPConnection.h"
#include "TVNet/QT/UDPConnection.h"

#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

cClientConnectionThreadWorker::cClientConnectionThreadWorker(UWORD connectionId, const std::string& hostName)
    : cConnectionThreadWorkerBase(connectionId, hostName)
{
    connect(this, &cClientConnectionThreadWorker::AbortPendingConnectionAttemptRequested, this,
            &cClientConnectionThreadWorker::AbortPendingConnectionAttempt);
}

cClientConnectionThreadWorker::~cClientConnectionThreadWorker()
{
    SetFinishedAttemptingConnection();
    const bool lostComms = GetHasLostComms();
    DestroyTCPConnection(lostComms);
    DestroyUDPConnection(lostComms);
    if (IsSocketConnected())
    {
        TRACE_DIAGNOSTIC("%s Disconnected (TVNet)", GetHostDescription().c_str());
    }
}

bool cClientConnectionThreadWorker::ResolveHostName(QHostAddress& address)
{
    const std::string hostName = GetHostName();
    if (std::count(hostName.begin(), hostName.end(), '.') == 3 && address.setAddress(QString::fromStdString(hostName)))
    {
        return true;
    }
    // A unit name is looked up among the units found on the network; no DNS
    // look-up is ever made.
    if (gMultiUnitFinder)
    {
        const QString unitName = QString::fromStdString(hostName);
        const QList<sUnit> units = gMultiUnitFinder->GetFoundUnits();
        for (const sUnit& unit : units)
        {
            if (unit.mUnitName == unitName)
            {
                address = QHostAddress(unit.mAddress.toIPv4Address());
                return true;
            }
        }
    }
    return false;
}

void cClientConnectionThreadWorker::InitOnThread()
{
    mSocket = new QTcpSocket(this);
    connect(mSocket, &QTcpSocket::connected, this, &cClientConnectionThreadWorker::TCPSocketConnected);
    connect(mSocket, &QTcpSocket::errorOccurred, this, &cClientConnectionThreadWorker::TCPSocketError);
    QHostAddress address;
    mHostNameResolved = ResolveHostName(address);
    if (!mHostNameResolved)
    {
        SetFinishedAttemptingConnection();
        return;
    }
    QTimer::singleShot(CONNECT_ATTEMPT_TIMEOUT_MS, this, &cClientConnectionThreadWorker::AttemptTimedOut);
    mSocket->connectToHost(address, cTCPConnection::TVNET_TCP_PORT, QIODevice::ReadWrite);
}

bool cClientConnectionThreadWorker::IsSocketConnected()
{
    QMutexLocker lock(&mSocketConnectedMutex);
    return mSocketConnected;
}

void cClientConnectionThreadWorker::WaitForSocketAttemptingConnection()
{
    std::unique_lock<std::mutex> lock(mAttemptMutex);
    mAttemptCondition.wait(lock, [this] { return mFinishedAttemptingConnection; });
}

void cClientConnectionThreadWorker::SetFinishedAttemptingConnection()
{
    {
        std::lock_guard<std::mutex> lock(mAttemptMutex);
        if (mFinishedAttemptingConnection)
        {
            return;
        }
        mFinishedAttemptingConnection = true;
        mAttemptCondition.notify_all();
    }
    emit ConnectionAttemptFinished();
}

bool cClientConnectionThreadWorker::IsAttemptFinished()
{
    std::lock_guard<std::mutex> lock(mAttemptMutex);
    return mFinishedAttemptingConnection;
}

void cClientConnectionThreadWorker::TCPSocketConnected()
{
    if (WasSocketErrorReported())
    {
        return;
    }
    {
        QMutexLocker lock(&mSocketConnectedMutex);
        mSocketConnected = true;
    }
    TRACE_DIAGNOSTIC("Connection made to %s (TVNet)", GetHostDescription().c_str());
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    auto* tcp = new cTCPConnection(*mSocket, mConnectionId);
    InitTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloAckReceived, this, &cClientConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
    SetFinishedAttemptingConnection();
    auto* udp = new cUDPConnection(mConnectionId, tcp->GetPeerAddress(), 0);
    InitUDPConnection(udp);
    tcp->SendHello(udp->GetLocalPortNumber());
}

void cClientConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError SocketError)
{
    TRACE_DIAGNOSTIC("TCP Connection Failed: \"%s\" -- \"%s\"", mSocket->errorString().toUtf8().constData(),
                     GetHostName().c_str());
    {
        std::lock_guard<std::mutex> lock(mAttemptMutex);
        mAttemptErrorCode = SocketError;
    }
    SetSocketErrorReported();
    SetFinishedAttemptingConnection();
    if (IsSocketConnected())
    {
        SetSocketError(SocketError);
        emit CallDisconnectedSignal();
    }
}

void cClientConnectionThreadWorker::RemoteUDPPortReceived(unsigned short UDPPort)
{
    SetUDPRemotePort(UDPPort);
}

void cClientConnectionThreadWorker::AbortPendingConnectionAttempt()
{
    // The flag only changes on this thread, so it cannot be set between the
    // look and the abort; the socket's signals must not find the mutex held.
    if (IsAttemptFinished())
    {
        return;
    }
    mSocket->abort();
    SetFinishedAttemptingConnection();
}

void cClientConnectionThreadWorker::AttemptTimedOut()
{
    if (IsAttemptFinished())
    {
        return;
    }
    TRACE_DIAGNOSTIC("TCP Connection Failed: \"%s\" -- \"%s\"", "Connection attempt timed out", GetHostName().c_str());
    {
        std::lock_guard<std::mutex> lock(mAttemptMutex);
        mAttemptErrorCode = QAbstractSocket::SocketTimeoutError;
    }
    AbortPendingConnectionAttempt();
}
