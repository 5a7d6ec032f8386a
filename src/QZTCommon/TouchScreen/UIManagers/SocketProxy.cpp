#include "QZTCommon/TouchScreen/UIManagers/SocketProxy.h"

#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "TVNet/Core/Trace.h"

namespace
{
struct sLinkRange
{
    cSocket::eSocketLocation mLocation;
    int mInputStart;
    int mInputEnd;
    int mOutputStart;
    int mOutputEnd;
};

// The link channels each surface location uses, in link order; the
// headphones are outputs only.
constexpr sLinkRange LINK_RANGES[] = {
    {cSocket::LOC_SURFACE_LOCAL, 0, 12, 0, 14},           {cSocket::LOC_SURFACE_HEADPHONES, -1, 12, 14, 16},
    {cSocket::LOC_SURFACE_Q_SNAKE, 12, 44, 16, 48},       {cSocket::LOC_SURFACE_IO_PORT_A, 44, 172, 48, 176},
    {cSocket::LOC_SURFACE_IO_PORT_B, 172, 300, 176, 304}, {cSocket::LOC_SURFACE_USB, 300, 302, 304, 306},
};

const sLinkRange* FindLinkRange(cSocket::eSocketLocation location)
{
    for (const sLinkRange& range : LINK_RANGES)
    {
        if (range.mLocation == location)
        {
            return &range;
        }
    }
    return nullptr;
}

bool IsSurfaceLocation(cSocket::eSocketLocation location)
{
    return (location >= cSocket::LOC_SURFACE_LOCAL && location <= cSocket::LOC_SURFACE_IO_PORT_B) ||
           location == cSocket::LOC_SURFACE_USB;
}

// A link channel as the surface socket that uses it; unchanged when none does.
sSocketKey SurfaceSocketOfLinkChannel(const sSocketKey& key, bool overCard)
{
    // A card carries only the first three locations' channels.
    const int candidates = overCard ? 3 : int(std::size(LINK_RANGES));
    for (int i = 0; i < candidates; ++i)
    {
        const sLinkRange& range = LINK_RANGES[i];
        const int end = key.mDirection == cSocket::Input ? range.mInputEnd : range.mOutputEnd;
        if (key.mIndex < end)
        {
            const int start = key.mDirection == cSocket::Input ? range.mInputStart : range.mOutputStart;
            return {key.mDirection, range.mLocation, key.mIndex - start};
        }
    }
    return key;
}
} // namespace

cSocketProxy::cSocketProxy(const sSocketKey& key, cSocketManager* socketManager, eGigaVNXConnection connection)
    : QObject(nullptr), mKey(key), mSocketManager(socketManager),
      mSocket(socketManager->GetSocket(key.mDirection, key.mLocation, key.mIndex))
{
    TopologyChanged(connection);
}

bool cSocketProxy::IsSocketLocationValidOnGigaVNXConnection(cSocket::eSocketLocation location,
                                                            eGigaVNXConnection connection)
{
    if (int(connection) >= 7)
    {
        TRACE_ERROR("Invalid GigaVNX Connection or Socket Location");
        return false;
    }
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
    {
        return false;
    }
    const bool rack = (location >= cSocket::LOC_MIXRACK_LOCAL && location <= cSocket::LOC_MIXRACK_IO_PORT_C) ||
                      location == cSocket::LOC_MIXRACK_GVNX_MAIN || location == cSocket::LOC_VIRTUAL_SOUND_CHECK;
    switch (connection)
    {
    case GIGAVNX_NOT_CONNECTED:
        return rack;
    case GIGAVNX_PORT_1:
        return location != cSocket::LOC_SURFACE_HEADPHONES;
    case GIGAVNX_PORT_2:
    case GIGAVNX_PORT_3:
    case GIGAVNX_PORT_4:
        return rack || location == cSocket::LOC_SURFACE_LOCAL || location == cSocket::LOC_SURFACE_Q_SNAKE;
    default:
        return false;
    }
}

int cSocketProxy::GetGigaVNXStartOffset(cSocket::eDirection direction, cSocket::eSocketLocation location)
{
    const sLinkRange* range = FindLinkRange(location);
    if (range == nullptr)
    {
        return -1;
    }
    return direction == cSocket::Input ? range->mInputStart : range->mOutputStart;
}

int cSocketProxy::GetGigaVNXEndOffset(cSocket::eDirection direction, cSocket::eSocketLocation location)
{
    const sLinkRange* range = FindLinkRange(location);
    if (range == nullptr)
    {
        return -1;
    }
    return direction == cSocket::Input ? range->mInputEnd : range->mOutputEnd;
}

cSocket::eSocketLocation cSocketProxy::LinkLocation(eGigaVNXConnection connection)
{
    switch (connection)
    {
    case GIGAVNX_PORT_1:
        return cSocket::LOC_MIXRACK_GVNX_MAIN;
    case GIGAVNX_PORT_2:
        return cSocket::LOC_MIXRACK_IO_PORT_A;
    case GIGAVNX_PORT_3:
        return cSocket::LOC_MIXRACK_IO_PORT_B;
    case GIGAVNX_PORT_4:
        return cSocket::LOC_MIXRACK_IO_PORT_C;
    default:
        return cSocket::NUMBER_OF_SOCKET_LOCATIONS;
    }
}

sSocketKey cSocketProxy::MapProxyToReal(const sSocketKey& key, eGigaVNXConnection connection)
{
    if (connection == 5 || connection == 6)
    {
        TRACE_ERROR("Daisy chaining Surfaces not supported");
        return key;
    }
    const cSocket::eSocketLocation link = LinkLocation(connection);
    const int start = GetGigaVNXStartOffset(key.mDirection, key.mLocation);
    if (link == cSocket::NUMBER_OF_SOCKET_LOCATIONS || !IsSurfaceLocation(key.mLocation) || start < 0)
    {
        return key;
    }
    return {key.mDirection, link, key.mIndex + start};
}

sSocketKey cSocketProxy::MapRealToProxy(const sSocketKey& key, eGigaVNXConnection connection)
{
    if (connection == 5 || connection == 6)
    {
        TRACE_ERROR("Daisy chaining Surfaces not supported");
        return key;
    }
    const cSocket::eSocketLocation link = LinkLocation(connection);
    if (link == cSocket::NUMBER_OF_SOCKET_LOCATIONS || key.mLocation != link)
    {
        return key;
    }
    return SurfaceSocketOfLinkChannel(key, link != cSocket::LOC_MIXRACK_GVNX_MAIN);
}

// The real socket tells of its patch and type, the own socket of its preamp
// and existence; both only while the proxy reaches its location.
void cSocketProxy::Follow(bool follow)
{
    if (mRealSocket == nullptr)
    {
        return;
    }
    if (!follow)
    {
        disconnect(mRealSocket, nullptr, this, nullptr);
        if (mSocket != nullptr)
        {
            disconnect(mSocket, nullptr, this, nullptr);
        }
        return;
    }
    connect(mRealSocket, &cSocket::SocketTypeChanged, this, &cSocketProxy::SocketTypeChanged);
    connect(mRealSocket, &cSocket::virtualRecordSendActiveChanged, this, &cSocketProxy::virtualRecordSendActiveChanged);
    connect(mRealSocket, &cSocket::HasPreampChanged, this, &cSocketProxy::HasPreampChanged);
    if (mSocket != nullptr)
    {
        connect(mSocket, &cSocket::ExistsChanged, this, &cSocketProxy::ExistsChanged);
        // Once is enough where the proxy stands for its own socket.
        if (mSocket != mRealSocket)
        {
            connect(mSocket, &cSocket::HasPreampChanged, this, &cSocketProxy::HasPreampChanged);
        }
    }
}

void cSocketProxy::TopologyChanged(eGigaVNXConnection connection)
{
    mTopology = connection;
    cSocket* real = nullptr;
    // The manager traces an unknown topology once for all its proxies.
    if (int(connection) < 7 && IsSocketLocationValidOnGigaVNXConnection(mKey.mLocation, connection))
    {
        const sSocketKey key = MapProxyToReal(mKey, connection);
        real = mSocketManager->GetSocket(key.mDirection, key.mLocation, key.mIndex);
    }
    if (real == mRealSocket)
    {
        return;
    }
    const bool hadPreamp = HasPreamp();
    Follow(false);
    mRealSocket = real;
    Follow(true);
    emit SocketTypeChanged();
    if (HasPreamp() != hadPreamp)
    {
        emit HasPreampChanged();
    }
}
