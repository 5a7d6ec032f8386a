#include "TVNet/QT/UDPConnection.h"

#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"

#include <QByteArray>

cUDPConnection::cUDPConnection(unsigned short connectionId, QHostAddress remoteAddress, unsigned short localPort)
    : mRemoteAddress(remoteAddress)
{
    mConnectionId = connectionId;
    if (!mSocket.bind(localPort))
    {
        TRACE_DIAGNOSTIC("UDP Bind on %d Failed. Trying to use ephemeral port", localPort);
        if (!mSocket.bind(0))
        {
            TRACE_ERROR("UDP Bind Failed.");
        }
    }
    connect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    mLocalPort = mSocket.localPort();
}

void cUDPConnection::SendMessage(const cTVNetMessage& message)
{
    if (CanSend())
    {
        AddMessageToTransmitQueue(message);
    }
}

void cUDPConnection::SendMessage(const unsigned char* data, unsigned short length)
{
    if (CanSend())
    {
        AddMessageToTransmitQueue(data, length);
    }
}

void cUDPConnection::SetRemotePortNumber(unsigned short port, bool registerForLostComms)
{
    mRemotePort = port;
    if (!registerForLostComms)
    {
        return;
    }
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->RegisterConnectionWithLostComms(mConnectionId);
    }
}

void cUDPConnection::UDPDisconnect(bool)
{
    if (mDisconnecting)
    {
        return;
    }
    mDisconnecting = true;
    disconnect(&mSocket, &QUdpSocket::readyRead, this, &cUDPConnection::ReadPendingDatagrams);
    if (mSocket.isOpen())
    {
        mSocket.close();
    }
}

void cUDPConnection::ReadPendingDatagrams()
{
    QByteArray datagram;
    while (mSocket.hasPendingDatagrams())
    {
        const qint64 size = mSocket.pendingDatagramSize();
        datagram.resize(int(qMax<qint64>(size, 0)));
        QHostAddress sender;
        quint16 senderPort = 0;
        const qint64 received = mSocket.readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
        // Only the peer's own address and port are listened to.
        if (received <= 0 || mRemotePort == 0 || senderPort != mRemotePort ||
            sender.toIPv4Address() != mRemoteAddress.toIPv4Address())
        {
            continue;
        }
        // Every datagram stands alone: a frame cut short must not swallow the
        // frames of the next one.
        MessageReceived(reinterpret_cast<unsigned char*>(datagram.data()), unsigned(received));
        if (IsInsideFrame())
        {
            TRACE_ERROR("Frame cut short at the end of a datagram dropped, mConnectionId = %d", mConnectionId);
            ResetReceiveState();
        }
    }
    PostReceivedMessages();
}

void cUDPConnection::Transmit()
{
    LockTransmitQueue();
    tFrame frame;
    while (GetNextTransmitQueueItem(frame))
    {
        const qint64 sent = mSocket.writeDatagram(reinterpret_cast<const char*>(frame.first), frame.second,
                                                  mRemoteAddress, mRemotePort);
        if (sent < qint64(frame.second) && mSocket.error() != QAbstractSocket::NetworkError &&
            mSocket.error() != QAbstractSocket::TemporaryError)
        {
            TRACE_ERROR("Error writing datagram %ld %lu %d", long(sent), static_cast<unsigned long>(frame.second),
                        int(mSocket.error()));
        }
        delete[] frame.first;
    }
    UnlockTransmitQueue();
}

void cUDPConnection::CheckDisconnectMessage(unsigned char* data, unsigned short length)
{
    PostReceivedMessages();
    UtilMessageReceived(data, length);
}

void cUDPConnection::UtilMessageReceived(unsigned char* data, unsigned short length)
{
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->UtilityMessageReceived(data, length, mConnectionId);
    }
}
