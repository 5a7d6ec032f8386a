#pragma once

#include <QTcpServer>

// Accepts object-network connections on TCP port 51321 and hands each socket
// to the network connection, whose connection thread takes it over.
class cTVNetTCPServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit cTVNetTCPServer(QObject* parent);

protected:
    void incomingConnection(qintptr socketDescriptor) override;
};
