#include "TVNet/QT/TCPConnection.h"

#include "TVNet/Core/RegistryRouter.h"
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
// Frames are appended to chunks of this size, so a backlog costs one
// allocation per chunk and the kernel takes it in large writes.
constexpr int UNSENT_CHUNK_BYTES = 64 * 1024;
} // namespace

cTCPConnection::cTCPConnection(QTcpSocket& socket, unsigned short connectionId)
    : mSocket(socket), mPeerAddress(socket.peerAddress()), mWriteDescriptor(::dup(int(socket.socketDescriptor())))
{
    mConnectionId = connectionId;
    mSocket.setReadBufferSize(READ_BUFFER_BYTES);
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
    connect(&mSocket, &QTcpSocket::disconnected, this, &cTCPConnection::SocketDisconnected);
    // Our descriptor would otherwise keep a socket open that Qt has closed.
    connect(&mSocket, &QTcpSocket::aboutToClose, this, &cTCPConnection::CloseWriter);
}

cTCPConnection::~cTCPConnection()
{
    if (gRegistryRouter)
    {
        gRegistryRouter->ReleaseReceiveHold(mConnectionId, this);
    }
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
    std::lock_guard<std::mutex> lock(mWriteMutex);
    if (mByeSent || mSocketError || mWriteFailed || mWriteDescriptor < 0)
    {
        return;
    }
    if (mUnsentBytes + length > MAX_UNSENT_BYTES)
    {
        // Failed like any write: the connection's thread takes the link down.
        mWriteFailed = true;
        mWriteError = QByteArray::number(mUnsentBytes) + " bytes unsent, the peer has stopped reading";
        mUnsent.clear();
        mUnsentOffset = 0;
        mUnsentBytes = 0;
        emit Send();
        return;
    }
    const bool wasIdle = mUnsentBytes == 0;
    // A new chunk only behind one that holds data, so the first chunk is empty
    // only when nothing is unsent.
    if (mUnsent.empty() ||
        (!mUnsent.back().isEmpty() && mUnsent.back().size() + int(length) > mUnsent.back().capacity()))
    {
        mUnsent.emplace_back();
        mUnsent.back().reserve(qMax(UNSENT_CHUNK_BYTES, int(length)));
    }
    QByteArray& chunk = mUnsent.back();
    const int at = chunk.size();
    chunk.resize(at + int(length));
    writeFrame(reinterpret_cast<unsigned char*>(chunk.data() + at));
    mUnsentBytes += length;
    if (!wasIdle)
    {
        // Whoever made the backlog non-empty has already called the writer.
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - mLastDirectWrite >= DIRECT_WRITE_QUIET_TIME)
    {
        mLastDirectWrite = now;
        WriteUnsent();
        if (mUnsentBytes == 0 && !mWriteFailed)
        {
            return;
        }
    }
    emit Send();
}

void cTCPConnection::AppendUnsent(const char* data, int length)
{
    if (mUnsent.empty())
    {
        mUnsent.emplace_back();
    }
    mUnsent.back().append(data, length);
    mUnsentBytes += length;
}

void cTCPConnection::WriteUnsent()
{
    while (mUnsentBytes > 0)
    {
        QByteArray& chunk = mUnsent.front();
        const ssize_t result = ::send(mWriteDescriptor, chunk.constData() + mUnsentOffset,
                                      size_t(chunk.size() - mUnsentOffset), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (result < 0 && errno == EINTR)
        {
            continue;
        }
        if (result <= 0)
        {
            if (result == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            {
                mWriteFailed = true;
                mWriteError = result == 0 ? QByteArray("nothing written") : QByteArray(std::strerror(errno));
            }
            return;
        }
        mUnsentOffset += int(result);
        mUnsentBytes -= result;
        if (mUnsentOffset < chunk.size())
        {
            continue;
        }
        mUnsentOffset = 0;
        if (mUnsent.size() == 1)
        {
            // Kept with its capacity for the next frame.
            chunk.resize(0);
        }
        else
        {
            mUnsent.pop_front();
        }
    }
}

void cTCPConnection::Receive()
{
    while (!mByeReceived && !mReceiveHeld && ReadAndPost())
    {
        if (gRegistryRouter && gRegistryRouter->IsReceiveBacklogHigh(mConnectionId))
        {
            // Reading stops while the router holds too much from this peer; the
            // kernel's buffer then fills and TCP slows the peer down.
            mReceiveHeld = gRegistryRouter->HoldReceiving(
                mConnectionId, this,
                [this] { QMetaObject::invokeMethod(this, &cTCPConnection::ResumeReceiving, Qt::QueuedConnection); });
        }
    }
}

bool cTCPConnection::ReadAndPost()
{
    unsigned char buffer[RECEIVE_CHUNK];
    const qint64 received = mSocket.read(reinterpret_cast<char*>(buffer), sizeof(buffer));
    if (received <= 0)
    {
        return false;
    }
    MessageReceived(buffer, unsigned(received));
    PostReceivedMessages();
    return true;
}

void cTCPConnection::ResumeReceiving()
{
    mReceiveHeld = false;
    Receive();
}

void cTCPConnection::SocketDisconnected()
{
    // What Qt still holds for us was sent before the close; a hold must not
    // lose it. It is bounded by the socket's read buffer.
    while (!mByeReceived && ReadAndPost())
    {
    }
    ReportDisconnected();
}

void cTCPConnection::Transmit()
{
    QByteArray failure;
    {
        std::lock_guard<std::mutex> lock(mWriteMutex);
        if (mSocketError || mWriteDescriptor < 0)
        {
            return;
        }
        WriteUnsent();
        // The kernel's buffer is full: go on when it has room again.
        mWriteNotifier->setEnabled(!mWriteFailed && mUnsentBytes > 0);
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
    std::lock_guard<std::mutex> lock(mWriteMutex);
    mSocketError = error;
}

void cTCPConnection::CloseWriter()
{
    std::lock_guard<std::mutex> lock(mWriteMutex);
    if (mWriteDescriptor < 0)
    {
        return;
    }
    mWriteNotifier->setEnabled(false);
    ::close(mWriteDescriptor);
    mWriteDescriptor = -1;
    mUnsent.clear();
    mUnsentOffset = 0;
    mUnsentBytes = 0;
}

bool cTCPConnection::FlushWithin(int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        int descriptor = -1;
        {
            std::lock_guard<std::mutex> lock(mWriteMutex);
            WriteUnsent();
            if (mUnsentBytes == 0 || mWriteFailed || mWriteDescriptor < 0)
            {
                return mUnsentBytes == 0;
            }
            descriptor = mWriteDescriptor;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
        {
            return false;
        }
        // Only this thread closes the descriptor, so it stays valid meanwhile.
        pollfd writable{descriptor, POLLOUT, 0};
        ::poll(&writable, 1, int(left.count()));
    }
}

void cTCPConnection::CheckDisconnectMessage(unsigned char* data, unsigned short length)
{
    // What came before a BYE or HELLO is handed on before it is acted on.
    PostReceivedMessages();
    if (length == 3 && std::memcmp(data, "BYE", 3) == 0)
    {
        // Whatever follows the BYE in the same read is dropped.
        mReceiveStopped = true;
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
        bool flush = false;
        {
            std::lock_guard<std::mutex> lock(mWriteMutex);
            if (mSocket.state() == QAbstractSocket::ConnectedState && mWriteDescriptor >= 0 && !mWriteFailed)
            {
                // Behind what is already unsent, so no frame is cut short.
                const QByteArray bye = GetByeMessage();
                AppendUnsent(bye.constData(), bye.size());
                flush = true;
            }
            // From here on senders return at once instead of waiting out the flush.
            mByeSent = true;
        }
        if (flush)
        {
            FlushWithin(BYE_WRITE_TIMEOUT_MS);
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
