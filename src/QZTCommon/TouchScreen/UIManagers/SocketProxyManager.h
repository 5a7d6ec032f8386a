#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/TouchScreen/UIManagers/Socket.h"
#include "TVNet/Core/NetObject.h"

#include <QList>
#include <QObject>

class cAudioSendReceivePointManager;
class cChannelManager;
class cSocketManager;
class cSocketProxy;

// The socket proxies of every location except the headphones, and the
// surface's gigabit link topology they are mapped for. The topology follows
// the surface's channel mapper discovery through the network object; the
// proxies change on the GUI thread.
// Not finished: the proxy lists' own signals and the assignment descriptions
// come with the I/O screens.
class cSocketProxyManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* NAME = "SocketProxyManager GigaVNX driver";
    static constexpr UWORD TOPOLOGY_METHOD = PARAMETER_BASE;

    // Tells the point manager that the point texts may use the topology, and
    // every input channel of the channel manager of topology changes. The
    // channel manager may be null.
    cSocketProxyManager(cSocketManager* socketManager, cAudioSendReceivePointManager* pointManager,
                        cChannelManager* channelManager);
    ~cSocketProxyManager() override;

    eGigaVNXConnection GetGigaVNXConnection() const { return mConnection; }
    void SetGigaVNXConnection(eGigaVNXConnection connection);

    const QList<cSocketProxy*>& GetSockets(cSocket::eSocketLocation location, cSocket::eDirection direction) const;
    QList<cSocketProxy*> GetInputSockets(cSocket::eSocketLocation location) const;
    QList<cSocketProxy*> GetOutputSockets(cSocket::eSocketLocation location) const;
    // The proxy that shows a socket under the current topology; null for a
    // null socket or one that no proxy shows.
    cSocketProxy* GetProxyForSocket(const cSocket* socket) const;
    cSocketProxy* GetProxy(const cAudioSendPointParent* parent) const;
    cSocketProxy* GetProxy(const cAudioReceivePointParent* parent) const;
    // The location cannot be used under the current topology.
    bool IsInvalidIOPort(cSocket::eSocketLocation location) const;

    // Links the topology to the far end of the gigabit port of the surface
    // with that prefix.
    void CreateAssignments(const char* surfacePrefix);
    void EntrypointMessage(cTVNetMessage& message) override;

signals:
    void TopologyChanged(eGigaVNXConnection connection);

private:
    cSocketManager* const mSocketManager;
    cAudioSendReceivePointManager* const mPointManager;
    eGigaVNXConnection mConnection = GIGAVNX_NOT_CONNECTED;
    QList<cSocketProxy*> mProxies[2][cSocket::NUMBER_OF_SOCKET_LOCATIONS];
};
