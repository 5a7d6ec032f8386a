#include "TVNet/QT/TCPConnection.h"

#include "TVNet/Core/Trace.h"

#include <QTcpSocket>
#include <cstring>

namespace
{
constexpr int RECEIVE_CHUNK = 256;
} // namespace

cTCPConnection::cTCPConnection(QTcpSocket& socket, unsigned short connectionId) : mSocket(socket)
{
    mConnectionId = connectionId;
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
    connect(&mSocket, &QTcpSocket::disconnected, this, &cTCPConnection::TCPConnectionDisconnected);
}

void cTCPConnection::SendHello(unsigned short udpPort)
{
    SendHandshake(UTIL_HELLO, udpPort);
}

void cTCPConnection::SendHelloAck(unsigned short udpPort)
{
    SendHandshake(UTIL_HELLO_ACK, udpPort);
}

void cTCPConnection::SendHandshake(UBYTE kind, unsigned short udpPort)
{
    const unsigned char data[] = {kind, PROTOCOL_VERSION, UBYTE(udpPort >> 8), UBYTE(udpPort)};
    SendMessage(data, sizeof(data));
}

void cTCPConnection::SendMessage(const cTVNetMessage& message)
{
    if (!mByeSent)
    {
        AddMessageToTransmitQueue(message);
    }
}

void cTCPConnection::SendMessage(const unsigned char* data, unsigned short length)
{
    if (!mByeSent)
    {
        AddMessageToTransmitQueue(data, length);
    }
}

void cTCPConnection::Receive()
{
    unsigned char buffer[RECEIVE_CHUNK];
    while (!mByeReceived)
    {
        const qint64 received = mSocket.read(reinterpret_cast<char*>(buffer), sizeof(buffer));
        if (received <= 0)
        {
            return;
        }
        MessageReceived(buffer, unsigned(received));
    }
}

void cTCPConnection::Transmit()
{
    if (mSocketError || !mSocket.isOpen())
    {
        return;
    }
    bool failed = false;
    LockTransmitQueue();
    tFrame frame;
    while (!failed && GetNextTransmitQueueItem(frame))
    {
        unsigned int written = 0;
        while (written < frame.second)
        {
            const qint64 result =
                mSocket.write(reinterpret_cast<const char*>(frame.first) + written, qint64(frame.second - written));
            if (result <= 0)
            {
                failed = true;
                break;
            }
            written += unsigned(result);
        }
        delete[] frame.first;
    }
    // The socket would otherwise hold the batch until its write notifier comes
    // round in the next pass of the event loop.
    if (!failed)
    {
        mSocket.flush();
    }
    UnlockTransmitQueue();
    if (failed)
    {
        // Frames behind a failed write could never leave: the link is gone.
        TRACE_ERROR("TCP write failed on connection %d: \"%s\"", mConnectionId,
                    mSocket.errorString().toUtf8().constData());
        TCPDisconnect(true);
    }
}

void cTCPConnection::CheckDisconnectMessage(unsigned char* data, unsigned short length)
{
    if (length == 3 && std::memcmp(data, "BYE", 3) == 0)
    {
        mByeReceived = true;
        if (!mByeSent)
        {
            TCPDisconnect(false);
        }
        return;
    }
    UtilMessageReceived(data, length);
}

void cTCPConnection::UtilMessageReceived(unsigned char* data, unsigned short length)
{
    if (length < 4 || (data[0] != UTIL_HELLO && data[0] != UTIL_HELLO_ACK))
    {
        return;
    }
    const UBYTE version = data[1];
    const unsigned short port = UWORD((data[2] << 8) | data[3]);
    if (version != PROTOCOL_VERSION)
    {
        if (data[0] == UTIL_HELLO_ACK)
        {
            TRACE_ERROR("CONNECTION HELLO received with version: %d should be %d", version, PROTOCOL_VERSION);
        }
        else
        {
            TRACE_DIAGNOSTIC("Connection attmepted from unit using protocol version %d, no UDP connection established",
                             version);
        }
        return;
    }
    if (mHelloHandled)
    {
        TRACE_DIAGNOSTIC("Repeated HELLO ignored on connection %d", mConnectionId);
        return;
    }
    mHelloHandled = true;
    if (data[0] == UTIL_HELLO_ACK)
    {
        emit HelloAckReceived(port);
    }
    else
    {
        emit HelloReceived(port);
    }
}

void cTCPConnection::TCPDisconnect(bool lostComms)
{
    if (mDisconnecting)
    {
        return;
    }
    mDisconnecting = true;
    if (lostComms)
    {
        if (mSocket.isOpen())
        {
            mSocket.close();
        }
    }
    else
    {
        if (mSocket.state() == QAbstractSocket::ConnectedState)
        {
            // Written straight to the socket, ahead of anything still queued.
            const QByteArray bye = GetByeMessage();
            mSocket.write(bye);
            mSocket.waitForBytesWritten(BYE_WRITE_TIMEOUT_MS);
        }
        mByeSent = true;
    }
    emit TCPConnectionDisconnected();
}
