#include "QZTCommon/TestDottedIPAddress.h"

#include "TVNet/Core/Syscall.h"
#include "TVNet/QT/ConnectionBaseQt.h"

#include <QCoreApplication>
#include <QTcpSocket>
#include <QTimer>

cTestDottedIPAddress::cTestDottedIPAddress(const char* address, QObject* parent) : QObject(parent)
{
    strlcpy(mAddress, address ? address : "", sizeof(mAddress));
    mSocket = new QTcpSocket(this);
    connect(mSocket, &QTcpSocket::connected, this, &cTestDottedIPAddress::TcpPingConnected);
    connect(mSocket, &QTcpSocket::disconnected, this, &cTestDottedIPAddress::TcpPingDisconnected);
    connect(this, &cTestDottedIPAddress::StartSignal, this, &cTestDottedIPAddress::Start, Qt::QueuedConnection);
    // The socket and its timer need an event loop, which the creating thread
    // may not have.
    moveToThread(QCoreApplication::instance()->thread());
    emit StartSignal();
}

void cTestDottedIPAddress::Start()
{
    if (!mSocket)
    {
        return;
    }
    mSocket->connectToHost(QString::fromLatin1(mAddress), OBJECT_NETWORK_PORT, QIODevice::ReadWrite,
                           QAbstractSocket::AnyIPProtocol);
    QTimer::singleShot(TIME_OUT_MS, this, &cTestDottedIPAddress::AbortTcpPing);
}

void cTestDottedIPAddress::TcpPingConnected()
{
    if (!mSocket)
    {
        return;
    }
    // A polite close, so the unit does not count a lost connection.
    mSocket->write(cConnectionBaseQt::GetByeMessage());
    mSocket->disconnectFromHost();
    mReachable = true;
}

void cTestDottedIPAddress::TcpPingDisconnected()
{
    if (!mSocket)
    {
        return;
    }
    mSocket->deleteLater();
    mSocket = nullptr;
    mFinished = true;
}

void cTestDottedIPAddress::AbortTcpPing()
{
    if (!mSocket)
    {
        return;
    }
    // Deleting a socket that is still closing emits disconnected(): cut it off
    // first so that nothing touches it while it goes.
    QTcpSocket* socket = mSocket;
    mSocket = nullptr;
    socket->disconnect(this);
    delete socket;
    mFinished = true;
}
