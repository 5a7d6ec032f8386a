#pragma once

#include "TVNet/QT/ConnectionBaseQt.h"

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

    // The socket stays the caller's; this object lives on the socket's thread.
    cTCPConnection(QTcpSocket& socket, unsigned short connectionId);

    void SendHello(unsigned short udpPort);
    void SendHelloAck(unsigned short udpPort);

    void SendMessage(const cTVNetMessage& message) override;
    void SendMessage(const unsigned char* data, unsigned short length) override;

    // lostComms: the peer is unreachable, so no BYE is attempted.
    void TCPDisconnect(bool lostComms);
    // Set by the owner when the socket reported an error: nothing more is written.
    void SetSocketError(bool error) { mSocketError = error; }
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

    QTcpSocket& mSocket;
    bool mByeSent = false;
    bool mByeReceived = false;
    bool mSocketError = false;
    // A second HELLO would open a second side channel.
    bool mHelloHandled = false;
};
