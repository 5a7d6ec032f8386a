#include "TVNet/QT/TCPConnection.h"

#include "TVNet/Core/Trace.h"

#include <QSocketNotifier>
#include <QTcpSocket>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
constexpr int RECEIVE_CHUNK = 4096;
} // namespace

cTCPConnection::cTCPConnection(QTcpSocket& socket, unsigned short connectionId)
    : mSocket(socket), mWriteDescriptor(::dup(int(socket.socketDescriptor())))
{
    mConnectionId = connectionId;
    if (mWriteDescriptor < 0)
    {
        TRACE_ERROR("No descriptor to write connection %d through: \"%s\"", mConnectionId, std::strerror(errno));
        mWriteFailed = true;
    }
    else
    {
        mWriteNotifier = new QSocketNotifier(mWriteDescriptor, QSocketNotifier::Write, this);
        mWriteNotifier->setEnabled(false);
        connect(mWriteNotifier, &QSocketNotifier::activated, this, &cTCPConnection::Transmit);
    }
    connect(&mSocket, &QTcpSocket::readyRead, this, &cTCPConnection::Receive);
    connect(&mSocket, &QTcpSocket::disconnected, this, &cTCPConnection::ReportDisconnected);
    // Our descriptor would otherwise keep a socket open that Qt has closed.
    connect(&mSocket, &QTcpSocket::aboutToClose, this, &cTCPConnection::CloseWriter);
}

cTCPConnection::~cTCPConnection()
{
    CloseWriter();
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
    if (message.GetLength() > MAX_PACKAGED_TVNET_LENGTH)
    {
        TRACE_ERROR("Message of %u bytes too long for a frame (method 0x%X)", unsigned(message.GetLength()),
                    message.mMethod);
        return;
    }
    QueueFrame(message.GetLength() + TVNET_FRAME_OVERHEAD,
               [&](unsigned char* frame) { WriteTVNetFrame(message, frame); });
}

void cTCPConnection::SendMessage(const unsigned char* data, unsigned short length)
{
    QueueFrame(length + UTIL_FRAME_OVERHEAD, [&](unsigned char* frame) { WriteUtilFrame(data, length, frame); });
}

template <typename tWriteFrame> void cTCPConnection::QueueFrame(unsigned int length, tWriteFrame writeFrame)
{
    QMutexLocker lock(&mWriteMutex);
    if (mByeSent || mSocketError || mWriteFailed || mWriteDescriptor < 0)
    {
        return;
    }
    const bool wasIdle = mUnsent.isEmpty();
    const int at = mUnsent.size();
    mUnsent.resize(at + int(length));
    writeFrame(reinterpret_cast<unsigned char*>(mUnsent.data() + at));
    if (!wasIdle)
    {
        // Whoever made the buffer non-empty has already called the writer.
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - mLastDirectWrite >= DIRECT_WRITE_QUIET_TIME)
    {
        mLastDirectWrite = now;
        WriteUnsent();
        if (mUnsent.isEmpty() && !mWriteFailed)
        {
            return;
        }
    }
    emit Send();
}

void cTCPConnection::WriteUnsent()
{
    int sent = 0;
    while (sent < mUnsent.size())
    {
        const ssize_t result = ::send(mWriteDescriptor, mUnsent.constData() + sent, size_t(mUnsent.size() - sent),
                                      MSG_DONTWAIT | MSG_NOSIGNAL);
        if (result > 0)
        {
            sent += int(result);
        }
        else if (result < 0 && errno == EINTR)
        {
            continue;
        }
        else
        {
            if (result == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            {
                mWriteFailed = true;
                mWriteError = result == 0 ? QByteArray("nothing written") : QByteArray(std::strerror(errno));
            }
            break;
        }
    }
    mUnsent.remove(0, sent);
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
        PostReceivedMessages();
    }
}

void cTCPConnection::Transmit()
{
    QByteArray failure;
    {
        QMutexLocker lock(&mWriteMutex);
        if (mSocketError || mWriteDescriptor < 0)
        {
            return;
        }
        WriteUnsent();
        // The kernel's buffer is full: go on when it has room again.
        mWriteNotifier->setEnabled(!mWriteFailed && !mUnsent.isEmpty());
        if (mWriteFailed)
        {
            failure = mWriteError;
        }
    }
    if (!failure.isNull() && !mDisconnecting)
    {
        // Frames behind a failed write could never leave: the link is gone.
        TRACE_ERROR("TCP write failed on connection %d: \"%s\"", mConnectionId, failure.constData());
        TCPDisconnect(true);
    }
}

void cTCPConnection::SetSocketError(bool error)
{
    QMutexLocker lock(&mWriteMutex);
    mSocketError = error;
}

void cTCPConnection::CloseWriter()
{
    QMutexLocker lock(&mWriteMutex);
    if (mWriteDescriptor < 0)
    {
        return;
    }
    mWriteNotifier->setEnabled(false);
    ::close(mWriteDescriptor);
    mWriteDescriptor = -1;
    mUnsent.clear();
}

bool cTCPConnection::FlushWithin(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        WriteUnsent();
        if (mUnsent.isEmpty() || mWriteFailed)
        {
            return mUnsent.isEmpty();
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            return false;
        }
        pollfd writable{mWriteDescriptor, POLLOUT, 0};
        ::poll(&writable, 1, int(left.count()));
    }
}

void cTCPConnection::CheckDisconnectMessage(unsigned char* data, unsigned short length)
{
    // What came before a BYE or HELLO is handed on before it is acted on.
    PostReceivedMessages();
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
        CloseWriter();
        if (mSocket.isOpen())
        {
            mSocket.close();
        }
    }
    else
    {
        {
            QMutexLocker lock(&mWriteMutex);
            if (mSocket.state() == QAbstractSocket::ConnectedState && mWriteDescriptor >= 0 && !mWriteFailed)
            {
                // Behind what is already unsent, so no frame is cut short.
                mUnsent.append(GetByeMessage());
                FlushWithin(BYE_WRITE_TIMEOUT_MS);
            }
            mByeSent = true;
        }
        CloseWriter();
    }
    ReportDisconnected();
}

void cTCPConnection::ReportDisconnected()
{
    // Closing the socket reports the end as well.
    if (!mDisconnectReported)
    {
        mDisconnectReported = true;
        emit TCPConnectionDisconnected();
    }
}
