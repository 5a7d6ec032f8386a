#include "TVNet/QT/ConnectionThreadWorkerBase.h"

#include "TVNet/QT/TCPConnection.h"
#include "TVNet/QT/UDPConnection.h"

#include <QTcpSocket>

cConnectionThreadWorkerBase::cConnectionThreadWorkerBase(UWORD connectionId, const std::string& hostName)
    : mConnectionId(connectionId), mHostName(hostName)
{
    connect(this, &cConnectionThreadWorkerBase::CallDisconnectedSignal, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

std::string cConnectionThreadWorkerBase::GetHostName()
{
    QMutexLocker lock(&mHostNameMutex);
    return mHostName;
}

std::string cConnectionThreadWorkerBase::GetHostDescription()
{
    return GetHostName();
}

void cConnectionThreadWorkerBase::SetHostName(const std::string& hostName)
{
    QMutexLocker lock(&mHostNameMutex);
    mHostName = hostName;
}

QHostAddress cConnectionThreadWorkerBase::GetRemoteAddress()
{
    QMutexLocker lock(&mTCPConnectionMutex);
    return mTCPConnection ? mTCPConnection->GetPeerAddress() : QHostAddress();
}

void cConnectionThreadWorkerBase::DontRegisterForLostComms()
{
    QMutexLocker lock(&mRegisterForLostCommsMutex);
    mRegisterForLostComms = false;
}

bool cConnectionThreadWorkerBase::GetRegisterForLostComms()
{
    QMutexLocker lock(&mRegisterForLostCommsMutex);
    return mRegisterForLostComms;
}

void cConnectionThreadWorkerBase::SetHasLostComms(bool lostComms)
{
    QMutexLocker lock(&mHasLostCommsMutex);
    mHasLostComms = lostComms;
}

bool cConnectionThreadWorkerBase::GetHasLostComms()
{
    QMutexLocker lock(&mHasLostCommsMutex);
    return mHasLostComms;
}

bool cConnectionThreadWorkerBase::WasSocketErrorReported()
{
    QMutexLocker lock(&mSocketErrorReportedMutex);
    return mSocketErrorReported;
}

void cConnectionThreadWorkerBase::SetSocketErrorReported()
{
    QMutexLocker lock(&mSocketErrorReportedMutex);
    mSocketErrorReported = true;
}

QAbstractSocket::SocketError cConnectionThreadWorkerBase::GetSocketError()
{
    QMutexLocker lock(&mSocketErrorMutex);
    return mSocketError;
}

void cConnectionThreadWorkerBase::SetSocketError(QAbstractSocket::SocketError error)
{
    QMutexLocker lock(&mSocketErrorMutex);
    mSocketError = error;
}

void cConnectionThreadWorkerBase::SendNetworkMessage(const cTVNetMessage& message)
{
    QMutexLocker lock(&mTCPConnectionMutex);
    if (mTCPConnection)
    {
        mTCPConnection->SendMessage(message);
    }
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(const cTVNetMessage& message)
{
    QMutexLocker lock(&mUDPConnectionMutex);
    if (mUDPConnection)
    {
        mUDPConnection->SendMessage(message);
    }
}

void cConnectionThreadWorkerBase::SendNetworkDatagramMessage(unsigned char* data, unsigned short length)
{
    QMutexLocker lock(&mUDPConnectionMutex);
    if (mUDPConnection)
    {
        mUDPConnection->SendMessage(data, length);
    }
}

void cConnectionThreadWorkerBase::InitTCPConnection(cTCPConnection* connection)
{
    QMutexLocker lock(&mTCPConnectionMutex);
    mTCPConnection = connection;
    connect(connection, &cTCPConnection::TCPConnectionDisconnected, this,
            &cConnectionThreadWorkerBase::CallDisconnectedSlot, Qt::QueuedConnection);
}

void cConnectionThreadWorkerBase::InitUDPConnection(cUDPConnection* connection)
{
    QMutexLocker lock(&mUDPConnectionMutex);
    mUDPConnection = connection;
}

void cConnectionThreadWorkerBase::SetUDPRemotePort(unsigned short port)
{
    const bool registerForLostComms = GetRegisterForLostComms();
    // Senders on other threads look at the port under the same mutex.
    QMutexLocker lock(&mUDPConnectionMutex);
    if (mUDPConnection)
    {
        mUDPConnection->SetRemotePortNumber(port, registerForLostComms);
    }
}

void cConnectionThreadWorkerBase::DestroyTCPConnection(bool lostComms)
{
    // Taken out of the field first: the BYE may report a socket error at once,
    // and the error handler takes the same mutex.
    cTCPConnection* connection = nullptr;
    {
        QMutexLocker lock(&mTCPConnectionMutex);
        connection = mTCPConnection;
        mTCPConnection = nullptr;
    }
    if (connection)
    {
        connection->TCPDisconnect(lostComms);
        delete connection;
    }
}

void cConnectionThreadWorkerBase::DestroyUDPConnection(bool lostComms)
{
    cUDPConnection* connection = nullptr;
    {
        QMutexLocker lock(&mUDPConnectionMutex);
        connection = mUDPConnection;
        mUDPConnection = nullptr;
    }
    if (connection)
    {
        if (!connection->IsDisconnecting())
        {
            connection->UDPDisconnect(lostComms);
        }
        delete connection;
    }
}

void cConnectionThreadWorkerBase::CallDisconnectedSlot()
{
    // However many events lead here, the manager hears of the end once.
    if (mDisconnectSignalled)
    {
        return;
    }
    mDisconnectSignalled = true;
    emit ConnectionThreadDisconnected(mConnectionId);
}
