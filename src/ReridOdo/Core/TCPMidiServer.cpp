#include "ReridOdo/Core/TCPMidiServer.h"

#include "ReridOdo/Core/SocketMIDISendReceiver.h"
#include "TVNet/Core/Trace.h"

#include <QEvent>
#include <QHostAddress>
#include <QSslSocket>
#include <QTcpSocket>

cTCPMidiServer::cTCPMidiServer(bool secure, cUserProfileManager* userProfileManager)
    : mSecure(secure), mUserProfileManager(userProfileManager)
{
    if (mSecure)
    {
        if (!QSslSocket::supportsSsl())
        {
            TRACE_DIAGNOSTIC("MIDI Port set to use TLS security but library support not included");
        }
        return;
    }
    if (listen(QHostAddress::AnyIPv4, PORT))
    {
        TRACE_DIAGNOSTIC("MIDI Listening on TCP %d", int(PORT));
    }
    else
    {
        TRACE_ERROR("MIDI over TCP cannot listen on port %d: %s", int(PORT), qPrintable(errorString()));
    }
}

cTCPMidiServer::~cTCPMidiServer()
{
    for (cSocketMIDISendReceiver*& connection : mConnections)
    {
        delete connection;
        connection = nullptr;
    }
}

UBYTE cTCPMidiServer::GetNextSpareConnection()
{
    for (cSocketMIDISendReceiver*& connection : mConnections)
    {
        if (connection && connection->GetFinished())
        {
            delete connection;
            connection = nullptr;
        }
    }
    for (UBYTE slot = 0; slot < NUMBER_OF_CONNECTIONS; ++slot)
    {
        if (!mConnections[slot])
        {
            return slot;
        }
    }
    return NUMBER_OF_CONNECTIONS;
}

cSocketMIDISendReceiver* cTCPMidiServer::GetConnection(UBYTE slot) const
{
    return slot < NUMBER_OF_CONNECTIONS ? mConnections[slot] : nullptr;
}

void cTCPMidiServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QTcpSocket();
    if (!socket->setSocketDescriptor(socketDescriptor))
    {
        TRACE_ERROR("MIDI over TCP cannot take a connection: %s", qPrintable(socket->errorString()));
        delete socket;
        return;
    }
    const UBYTE slot = mSecure ? NUMBER_OF_CONNECTIONS : GetNextSpareConnection();
    if (slot >= NUMBER_OF_CONNECTIONS)
    {
        // No slot: the client learns at once instead of waiting on an open socket.
        TRACE_DIAGNOSTIC("Connection refused from %s (TCP_MIDI)", qPrintable(socket->peerAddress().toString()));
        socket->abort();
        delete socket;
        return;
    }
    mConnections[slot] = new cSocketMIDISendReceiver(slot, socket);
    TRACE_DIAGNOSTIC("Connection made from %s (TCP_MIDI)", qPrintable(socket->peerAddress().toString()));
}

bool cTCPMidiServer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Timer)
    {
        watched->deleteLater();
        return true;
    }
    return QTcpServer::eventFilter(watched, event);
}
