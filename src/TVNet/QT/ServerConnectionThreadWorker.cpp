#include "TVNet/QT/ServerConnectionThreadWorker.h"

#include "TVNet/Core/Trace.h"
#include "TVNet/QT/TCPConnection.h"
#include "TVNet/QT/UDPConnection.h"

#include <QTcpSocket>
#include <unistd.h>

cServerConnectionThreadWorker::cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor)
    : cConnectionThreadWorkerBase(connectionId, "ServerSide"), mSocketDescriptor(socketDescriptor)
{
}

cServerConnectionThreadWorker::~cServerConnectionThreadWorker()
{
    const bool lostComms = GetHasLostComms();
    DestroyTCPConnection(lostComms);
    DestroyUDPConnection(lostComms);
    TRACE_DIAGNOSTIC("%s Disconnected (TVNet)", GetHostDescription().c_str());
}

std::string cServerConnectionThreadWorker::GetHostDescription()
{
    QMutexLocker lock(&mHostDescriptionMutex);
    return mHostDescription + " - Server Side";
}

void cServerConnectionThreadWorker::InitOnThread()
{
    mSocket = new QTcpSocket(this);
    if (!mSocket->setSocketDescriptor(mSocketDescriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite))
    {
        // The socket did not take the descriptor over, so it is still ours.
        ::close(int(mSocketDescriptor));
        SetSocketErrorReported();
        SetSocketError(mSocket->error());
        emit CallDisconnectedSignal();
        return;
    }
    connect(mSocket, &QTcpSocket::errorOccurred, this, &cServerConnectionThreadWorker::TCPSocketError);
    const std::string peer = mSocket->peerAddress().toString().toStdString();
    SetHostName(peer);
    mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    {
        QMutexLocker lock(&mHostDescriptionMutex);
        mHostDescription = peer;
    }
    TRACE_DIAGNOSTIC("Connection made from %s (TVNet)", GetHostDescription().c_str());
    auto* tcp = new cTCPConnection(*mSocket, mConnectionId);
    InitTCPConnection(tcp);
    connect(tcp, &cTCPConnection::HelloReceived, this, &cServerConnectionThreadWorker::RemoteUDPPortReceived,
            Qt::DirectConnection);
}

void cServerConnectionThreadWorker::RemoteUDPPortReceived(unsigned short UDPPort)
{
    auto* udp = new cUDPConnection(mConnectionId, mSocket->peerAddress(),
                                   UWORD(cUDPConnection::SERVER_UDP_PORT_BASE + mConnectionId));
    InitUDPConnection(udp);
    SetUDPRemotePort(UDPPort);
    QMutexLocker lock(&mTCPConnectionMutex);
    if (mTCPConnection)
    {
        mTCPConnection->SendHelloAck(udp->GetLocalPortNumber());
    }
}

void cServerConnectionThreadWorker::TCPSocketError(QAbstractSocket::SocketError SocketError)
{
    if (SocketError == QAbstractSocket::TemporaryError)
    {
        return;
    }
    QMutexLocker lock(&mTCPConnectionMutex);
    if (mTCPConnection)
    {
        mTCPConnection->SetSocketError(true);
    }
}
