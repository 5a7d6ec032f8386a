#pragma once

#include "TVNet/QT/ConnectionBaseQt.h"

#include <QByteArray>
#include <QMutex>
#include <chrono>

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

private:
    void SendHandshake(UBYTE kind, unsigned short udpPort);
    // With mWriteMutex held: appends a frame of the given length, written by
    // writeFrame, and has it sent.
    template <typename tWriteFrame> void QueueFrame(unsigned int length, tWriteFrame writeFrame);
    // With mWriteMutex held: writes what the kernel takes without blocking.
    void WriteUnsent();
    // With mWriteMutex held: waits for the kernel to take everything; false if
    // it did not within the time.
    bool FlushWithin(int timeoutMs);
    void CloseWriter();
    void ReportDisconnected();

    QTcpSocket& mSocket;
    // Frames go out through a descriptor of our own, so that any thread may
    // write and a socket Qt has closed is never written through a reused number.
    int mWriteDescriptor = -1;
    QSocketNotifier* mWriteNotifier = nullptr;
    QMutex mWriteMutex;
    // Bytes not yet taken by the kernel, whole frames in order.
    QByteArray mUnsent;
    bool mWriteFailed = false;
    QByteArray mWriteError;
    std::chrono::steady_clock::time_point mLastDirectWrite;
    bool mDisconnectReported = false;
    bool mByeSent = false;
    bool mByeReceived = false;
    bool mSocketError = false;
    // A second HELLO would open a second side channel.
    bool mHelloHandled = false;
};
