#pragma once

#include "TVNet/QT/ConnectionThreadWorkerBase.h"

class QTcpSocket;

// The accepting end of a connection: takes over a socket the TCP server
// accepted and answers the HELLO.
class cServerConnectionThreadWorker : public cConnectionThreadWorkerBase
{
    Q_OBJECT

public:
    cServerConnectionThreadWorker(UWORD connectionId, qintptr socketDescriptor);
    ~cServerConnectionThreadWorker() override;

    std::string GetHostDescription() override;

protected:
    void InitOnThread() override;

private slots:
    void RemoteUDPPortReceived(unsigned short UDPPort);
    void TCPSocketError(QAbstractSocket::SocketError SocketError);

private:
    qintptr mSocketDescriptor;
    std::string mHostDescription;
    QMutex mHostDescriptionMutex;
    QTcpSocket* mSocket = nullptr;
};
