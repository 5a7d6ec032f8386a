#include "TVNet/QT/TVNetTCPServer.h"

#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TCPConnection.h"

#include <unistd.h>

cTVNetTCPServer::cTVNetTCPServer(QObject* parent) : QTcpServer(parent)
{
    if (!listen(QHostAddress::AnyIPv4, cTCPConnection::TVNET_TCP_PORT))
    {
        TRACE_ERROR("Unable to listen on port %d: \"%s\"", cTCPConnection::TVNET_TCP_PORT,
                    errorString().toUtf8().constData());
    }
}

void cTVNetTCPServer::incomingConnection(qintptr socketDescriptor)
{
    if (cNetworkConnection* network = cNetworkConnection::Instance())
    {
        network->IncomingRemoteConnection(socketDescriptor);
        return;
    }
    ::close(int(socketDescriptor));
}
