#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/TouchScreen/UIManagers/Socket.h"

#include <QObject>

class cSocketManager;

// Where a socket sits: direction, location and index within them.
struct sSocketKey
{
    cSocket::eDirection mDirection = cSocket::Input;
    cSocket::eSocketLocation mLocation = cSocket::NUMBER_OF_SOCKET_LOCATIONS;
    int mIndex = 0;

    bool operator==(const sSocketKey& other) const
    {
        return mDirection == other.mDirection && mLocation == other.mLocation && mIndex == other.mIndex;
    }
};

// A socket as the user sees it under the current gigabit link topology. A
// surface socket is reached through a channel of the link (the main port or an
// I/O port card), so the real socket behind the proxy, which carries the
// patch, is that channel's; the proxy's own socket keeps the preamp and
// whether it exists. A rack socket stands for itself. The real socket is null
// while the proxy's location cannot be reached. GUI thread.
class cSocketProxy : public QObject
{
    Q_OBJECT

public:
    cSocketProxy(const sSocketKey& key, cSocketManager* socketManager, eGigaVNXConnection connection);

    static bool IsSocketLocationValidOnGigaVNXConnection(cSocket::eSocketLocation location,
                                                         eGigaVNXConnection connection);
    // The first link channel of a surface location and one past its last;
    // -1 for a location without link channels.
    static int GetGigaVNXStartOffset(cSocket::eDirection direction, cSocket::eSocketLocation location);
    static int GetGigaVNXEndOffset(cSocket::eDirection direction, cSocket::eSocketLocation location);
    // The rack location that carries the surface link, or
    // NUMBER_OF_SOCKET_LOCATIONS without one.
    static cSocket::eSocketLocation LinkLocation(eGigaVNXConnection connection);
    static sSocketKey MapProxyToReal(const sSocketKey& key, eGigaVNXConnection connection);
    static sSocketKey MapRealToProxy(const sSocketKey& key, eGigaVNXConnection connection);

    const sSocketKey& GetKey() const { return mKey; }
    cSocket* GetSocket() const { return mSocket; }
    cSocket* GetRealSocket() const { return mRealSocket; }
    eGigaVNXConnection GetTopology() const { return mTopology; }
    bool Exists() const { return mSocket != nullptr && mSocket->Exists(); }
    bool HasPreamp() const { return mRealSocket != nullptr && mSocket != nullptr && mSocket->HasPreamp(); }

public slots:
    void TopologyChanged(eGigaVNXConnection connection);

signals:
    void SocketTypeChanged();
    void ExistsChanged(bool Exists);
    void virtualRecordSendActiveChanged(bool Active);
    void HasPreampChanged();

private:
    void Follow(bool follow);

    const sSocketKey mKey;
    cSocketManager* const mSocketManager;
    cSocket* const mSocket;
    eGigaVNXConnection mTopology = GIGAVNX_NOT_CONNECTED;
    cSocket* mRealSocket = nullptr;
};
