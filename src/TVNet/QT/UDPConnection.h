#pragma once

#include "TVNet/QT/ConnectionBaseQt.h"

#include <QHostAddress>
#include <QUdpSocket>

// The side channel of an object-network link: datagram links and the
// heartbeat. Sends nothing until the HELLO exchange gives the peer's port.
class cUDPConnection : public cConnectionBaseQt
{
    Q_OBJECT

public:
    // The accepting side binds 51324 plus the connection id.
    static constexpr unsigned short SERVER_UDP_PORT_BASE = 51324;

    cUDPConnection(unsigned short connectionId, QHostAddress remoteAddress, unsigned short localPort);

    void SendMessage(const cTVNetMessage& message) override;
    void SendMessage(const unsigned char* data, unsigned short length) override;

    unsigned short GetLocalPortNumber() const { return mLocalPort; }
    unsigned short GetRemotePortNumber() const { return mRemotePort; }
    void SetRemotePortNumber(unsigned short port, bool registerForLostComms);
    void UDPDisconnect(bool lostComms);
    bool IsDisconnecting() const { return mDisconnecting; }

protected:
    void UtilMessageReceived(unsigned char* data, unsigned short length) override;
    // There is no BYE on the side channel.
    void CheckDisconnectMessage(unsigned char* data, unsigned short length) override;

private slots:
    void Transmit() override;
    void ReadPendingDatagrams();

private:
    bool CanSend() const { return !mDisconnecting && mRemotePort != 0; }

    QUdpSocket mSocket;
    QHostAddress mRemoteAddress;
    unsigned short mLocalPort = 0;
    unsigned short mRemotePort = 0;
};
