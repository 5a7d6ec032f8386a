#include "QZTCommon/TouchScreen/UIManagers/SocketProxyManager.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxy.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
const QList<cSocketProxy*> NO_PROXIES;
constexpr UWORD FAR_END_METHOD = 0x10A1;

const char* SurfacePrefix()
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface != nullptr ? surface->GetUnitPrefix() : "";
}
} // namespace

cSocketProxyManager::cSocketProxyManager(cSocketManager* socketManager, cAudioSendReceivePointManager* pointManager,
                                         cChannelManager* channelManager)
    : QObject(nullptr), cNetObject(NAME, 1), mSocketManager(socketManager), mPointManager(pointManager)
{
    qRegisterMetaType<eGigaVNXConnection>("eGigaVNXConnection");
    for (int direction = cSocket::Input; direction <= cSocket::Output; ++direction)
    {
        for (int location = 0; location < cSocket::NUMBER_OF_SOCKET_LOCATIONS; ++location)
        {
            if (location == cSocket::LOC_SURFACE_HEADPHONES)
            {
                continue;
            }
            const QList<cSocket*>& sockets =
                socketManager->GetSockets(cSocket::eSocketLocation(location), cSocket::eDirection(direction));
            for (const cSocket* socket : sockets)
            {
                mProxies[direction][location].append(new cSocketProxy(
                    {cSocket::eDirection(direction), cSocket::eSocketLocation(location), socket->GetSocketIndex()},
                    socketManager, mConnection));
            }
        }
    }
    if (channelManager != nullptr)
    {
        for (cChannel* channel : channelManager->GetAllInputChannels())
        {
            connect(this, &cSocketProxyManager::TopologyChanged, channel, &cChannel::TopologyChanged);
        }
    }
    if (mPointManager != nullptr)
    {
        mPointManager->SocketProxyManagerReady();
    }
    CreateAssignments(SurfacePrefix());
}

cSocketProxyManager::~cSocketProxyManager()
{
    Unregister();
    for (QList<cSocketProxy*>& list : mProxies[cSocket::Input])
    {
        qDeleteAll(list);
    }
    for (QList<cSocketProxy*>& list : mProxies[cSocket::Output])
    {
        qDeleteAll(list);
    }
}

void cSocketProxyManager::SetGigaVNXConnection(eGigaVNXConnection connection)
{
    if (connection == mConnection)
    {
        return;
    }
    mConnection = connection;
    if (int(connection) >= 7)
    {
        TRACE_ERROR("Invalid GigaVNX Connection or Socket Location");
    }
    for (const QList<cSocketProxy*>& list : mProxies[cSocket::Input])
    {
        for (cSocketProxy* proxy : list)
        {
            proxy->TopologyChanged(connection);
        }
    }
    for (const QList<cSocketProxy*>& list : mProxies[cSocket::Output])
    {
        for (cSocketProxy* proxy : list)
        {
            proxy->TopologyChanged(connection);
        }
    }
    if (mPointManager != nullptr)
    {
        mPointManager->SetGigaVNXConnection(connection);
    }
    emit TopologyChanged(connection);
}

const QList<cSocketProxy*>& cSocketProxyManager::GetSockets(cSocket::eSocketLocation location,
                                                            cSocket::eDirection direction) const
{
    if (direction != cSocket::Input && direction != cSocket::Output)
    {
        TRACE_ERROR("Invalid direction");
        return NO_PROXIES;
    }
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
    {
        return NO_PROXIES;
    }
    return mProxies[direction][location];
}

QList<cSocketProxy*> cSocketProxyManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    return GetSockets(location, cSocket::Input);
}

QList<cSocketProxy*> cSocketProxyManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    return GetSockets(location, cSocket::Output);
}

cSocketProxy* cSocketProxyManager::GetProxyForSocket(const cSocket* socket) const
{
    if (socket == nullptr)
    {
        return nullptr;
    }
    const sSocketKey key = cSocketProxy::MapRealToProxy(
        {socket->GetDirection(), socket->GetLocation(), socket->GetSocketIndex()}, mConnection);
    const QList<cSocketProxy*>& list = GetSockets(key.mLocation, key.mDirection);
    return key.mIndex >= 0 && key.mIndex < list.size() ? list[key.mIndex] : nullptr;
}

cSocketProxy* cSocketProxyManager::GetProxy(const cAudioSendPointParent* parent) const
{
    if (parent == nullptr || parent->GetSendPointParentKind() != POINT_PARENT_SOCKET)
    {
        return nullptr;
    }
    return GetProxyForSocket(static_cast<const cSocket*>(parent));
}

cSocketProxy* cSocketProxyManager::GetProxy(const cAudioReceivePointParent* parent) const
{
    if (parent == nullptr || parent->GetReceivePointParentKind() != POINT_PARENT_SOCKET)
    {
        return nullptr;
    }
    return GetProxyForSocket(static_cast<const cSocket*>(parent));
}

bool cSocketProxyManager::IsInvalidIOPort(cSocket::eSocketLocation location) const
{
    if (cSocketProxy::LinkLocation(mConnection) == location && location != cSocket::LOC_MIXRACK_GVNX_MAIN)
    {
        // The port that carries the surface link is no I/O port for the user.
        return true;
    }
    return !cSocketProxy::IsSocketLocationValidOnGigaVNXConnection(location, mConnection);
}

void cSocketProxyManager::CreateAssignments(const char* surfacePrefix)
{
    if (gSystemBuilder == nullptr)
    {
        return;
    }
    sParameterLinkingCommand command;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%sChannel Mapper Discovery", surfacePrefix);
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
    command.mSourceParam = FAR_END_METHOD;
    command.mDestParam = TOPOLOGY_METHOD;
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, true);
}

void cSocketProxyManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != TOPOLOGY_METHOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Short gigaVNX topology message");
        return;
    }
    // The proxies, the channels and the forms follow on the GUI thread.
    const eGigaVNXConnection connection = eGigaVNXConnection(message.GetDataBufferUBYTE(0));
    QMetaObject::invokeMethod(
        this, [this, connection] { SetGigaVNXConnection(connection); }, Qt::QueuedConnection);
}
