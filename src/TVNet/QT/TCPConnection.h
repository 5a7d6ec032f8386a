#pragma once

#include "TVNet/QT/ConnectionBaseQt.h"

#include <QByteArray>
#include <QHostAddress>
#include <chrono>
#include <deque>
#include <mutex>

class QSocketNotifier;
class QTcpSocket;

// The reliable half of an object-network link: frames on a TCP socket, the
// HELLO exchange that trades UDP port numbers, and the polite BYE.
class cTCPConnection : public cConnectionBaseQt
{
    Q_OBJECT

public:
    static constexpr quint16 TVNET_TCP_PORT = 51321;
    static constexpr UBYTE PROTOCOL_VERSION = 3;
    static constexpr UBYTE UTIL_HELLO = 1;
    static constexpr UBYTE UTIL_HELLO_ACK = 2;
    static constexpr UBYTE UTIL_HEARTBEAT = 3;
    static constexpr int BYE_WRITE_TIMEOUT_MS = 30000;

    // A frame sent after this long without a direct write leaves at once, on the
    // sender's thread; frames that follow sooner are batched by the connection's
    // own thread. So a lone request never waits for a thread hand-off, and a
    // burst still goes out in few large writes.
    static constexpr std::chrono::microseconds DIRECT_WRITE_QUIET_TIME{20};
    // A peer that leaves this much unread is treated as gone: the backlog would
    // otherwise grow for as long as senders keep sending.
    static constexpr qint64 MAX_UNSENT_BYTES = 8 * 1024 * 1024;
    // Received bytes Qt may hold for us; past it the kernel's buffer fills and
    // TCP slows the peer while the router is busy.
    static constexpr qint64 READ_BUFFER_BYTES = 64 * 1024;

    // The socket stays the caller's and must be connected; this object lives on
    // the socket's thread.
    cTCPConnection(QTcpSocket& socket, unsigned short connectionId);
    ~cTCPConnection() override;

    void SendHello(unsigned short udpPort);
    void SendHelloAck(unsigned short udpPort);

    void SendMessage(const cTVNetMessage& message) override;
    void SendMessage(const unsigned char* data, unsigned short length) override;

    // lostComms: the peer is unreachable, so no BYE is attempted.
    void TCPDisconnect(bool lostComms);
    // Set by the owner when the socket reported an error: nothing more is written.
    void SetSocketError(bool error);
    QTcpSocket& GetSocket() { return mSocket; }
    // Taken when the connection is made, so any thread may read it.
    QHostAddress GetPeerAddress() const { return mPeerAddress; }

signals:
    void TCPConnectionDisconnected();
    void HelloReceived(unsigned short RemoteUDPPort);
    void HelloAckReceived(unsigned short RemoteUDPPort);

protected:
    void UtilMessageReceived(unsigned char* data, unsigned short length) override;
    void CheckDisconnectMessage(unsigned char* data, unsigned short length) override;

private slots:
    void Transmit() override;
    void Receive();
    void ResumeReceiving();
    void SocketDisconnected();

private:
    void SendHandshake(UBYTE kind, unsigned short udpPort);
    // With mWriteMutex held: appends a frame of the given length, written by
    // writeFrame, and has it sent.
    template <typename tWriteFrame> void QueueFrame(unsigned int length, tWriteFrame writeFrame);
    // With mWriteMutex held: writes what the kernel takes without blocking.
    void WriteUnsent();
    // With mWriteMutex held: appends bytes behind the unsent ones.
    void AppendUnsent(const char* data, int length);
    // Without mWriteMutex held, so that senders are not kept waiting: waits for
    // the kernel to take everything; false if it did not within the time.
    bool FlushWithin(int timeoutMs);
    // Reads once and posts what arrived; false when nothing was read.
    bool ReadAndPost();
    void CloseWriter();
    void ReportDisconnected();

    QTcpSocket& mSocket;
    const QHostAddress mPeerAddress;
    // Frames go out through a descriptor of our own, so that any thread may
    // write and a socket Qt has closed is never written through a reused number.
    int mWriteDescriptor = -1;
    QSocketNotifier* mWriteNotifier = nullptr;
    // A standard mutex, not a QMutex: the thread sanitizer sees its hand-overs.
    std::mutex mWriteMutex;
    // Bytes not yet taken by the kernel, whole frames in order, in chunks so
    // that what the kernel takes is dropped from the front in constant time.
    std::deque<QByteArray> mUnsent;
    // Already sent from the first chunk.
    int mUnsentOffset = 0;
    qint64 mUnsentBytes = 0;
    bool mWriteFailed = false;
    QByteArray mWriteError;
    std::chrono::steady_clock::time_point mLastDirectWrite;
    bool mDisconnectReported = false;
    bool mByeSent = false;
    bool mByeReceived = false;
    bool mSocketError = false;
    // Connection thread only.
    bool mReceiveHeld = false;
    // A second HELLO would open a second side channel.
    bool mHelloHandled = false;
};
