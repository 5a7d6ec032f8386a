#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/Trace.h"

namespace
{
const QList<cSocket*> NO_SOCKETS;

const cSurfaceDiscoveryObject* Surface()
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    return discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
}
} // namespace

cSocketManager::cSocketManager(cAudioSendReceivePointManager* pointManager,
                               const cVirtualSoundCheckRangeNetObject* range)
    : QObject(nullptr), mPointManager(pointManager), mRange(range)
{
    using S = cSocket;
    const cSurfaceDiscoveryObject* surface = Surface();
    const cReridOdoDiscoveryObject* rack = cDiscovery::CurrentRackObject();
    // Surface sockets are channels of the rack's main gigabit link, numbered
    // on from one location to the next; headphones (outputs 14, 15) have none.
    Create(S::Input, S::LOC_SURFACE_LOCAL, 8, SOURCE_GVNX_INPUT, 0, S::SOCKET_XLR);
    Create(S::Input, S::LOC_SURFACE_LOCAL, 4, SOURCE_GVNX_INPUT, 8, S::SOCKET_AES);
    if (surface != nullptr)
    {
        SetExistsBelow(S::Input, S::LOC_SURFACE_LOCAL, 0, 8, surface->GetNumberOfAnalogueInputSockets());
        SetExistsBelow(S::Input, S::LOC_SURFACE_LOCAL, 8, 4, surface->GetNumberOfDigitalInputSockets());
    }
    Create(S::Input, S::LOC_SURFACE_Q_SNAKE, 32, SOURCE_GVNX_INPUT, 12, S::SOCKET_XLR);
    Create(S::Input, S::LOC_SURFACE_IO_PORT_A, 128, SOURCE_GVNX_INPUT, 44, S::SOCKET_XLR);
    Create(S::Input, S::LOC_SURFACE_IO_PORT_B, 128, SOURCE_GVNX_INPUT, 172, S::SOCKET_XLR);
    Create(S::Input, S::LOC_SURFACE_USB, 2, SOURCE_GVNX_INPUT, 300, S::SOCKET_USB);
    Create(S::Input, S::LOC_MIXRACK_LOCAL, 64, SOURCE_RERIDODO_INPUT, 0, S::SOCKET_XLR);
    if (rack != nullptr)
    {
        SetExistsBelow(S::Input, S::LOC_MIXRACK_LOCAL, 0, 64, rack->GetNumberOfInputSockets());
    }
    Create(S::Input, S::LOC_MIXRACK_Q_SNAKE_12, 32, SOURCE_QSNAKE_1_INPUT, 0, S::SOCKET_XLR);
    Create(S::Input, S::LOC_MIXRACK_Q_SNAKE_34, 32, SOURCE_QSNAKE_2_INPUT, 0, S::SOCKET_XLR);
    Create(S::Input, S::LOC_MIXRACK_IO_PORT_A, 128, SOURCE_IO_MODULE_1_INPUT, 0, S::SOCKET_XLR);
    Create(S::Input, S::LOC_MIXRACK_IO_PORT_B, 128, SOURCE_IO_MODULE_2_INPUT, 0, S::SOCKET_XLR);
    Create(S::Input, S::LOC_MIXRACK_IO_PORT_C, 128, SOURCE_IO_MODULE_3_INPUT, 0, S::SOCKET_XLR);
    Create(S::Input, S::LOC_MIXRACK_GVNX_MAIN, 306, SOURCE_GVNX_INPUT, 0, S::SOCKET_XLR);
    Create(S::Input, S::LOC_VIRTUAL_SOUND_CHECK, 128, SOURCE_VIRTUAL_SOUND_CHECK, 0, S::SOCKET_XLR);

    Create(S::Output, S::LOC_SURFACE_LOCAL, 8, TARGET_GVNX_MAIN_OUTPUT, 0, S::SOCKET_XLR);
    Create(S::Output, S::LOC_SURFACE_LOCAL, 6, TARGET_GVNX_MAIN_OUTPUT, 8, S::SOCKET_AES);
    if (surface != nullptr)
    {
        SetExistsBelow(S::Output, S::LOC_SURFACE_LOCAL, 0, 8, surface->GetNumberOfAnalogueOutputSockets());
        SetExistsBelow(S::Output, S::LOC_SURFACE_LOCAL, 8, 6, surface->GetNumberOfDigitalOutputSockets());
    }
    Create(S::Output, S::LOC_SURFACE_Q_SNAKE, 32, TARGET_GVNX_MAIN_OUTPUT, 16, S::SOCKET_AES);
    Create(S::Output, S::LOC_SURFACE_IO_PORT_A, 128, TARGET_GVNX_MAIN_OUTPUT, 48, S::SOCKET_XLR);
    Create(S::Output, S::LOC_SURFACE_IO_PORT_B, 128, TARGET_GVNX_MAIN_OUTPUT, 176, S::SOCKET_XLR);
    Create(S::Output, S::LOC_SURFACE_USB, 2, TARGET_GVNX_MAIN_OUTPUT, 304, S::SOCKET_USB);
    Create(S::Output, S::LOC_MIXRACK_LOCAL, 32, TARGET_MIXRACK_OUTPUT, 0, S::SOCKET_XLR);
    if (rack != nullptr)
    {
        SetExistsBelow(S::Output, S::LOC_MIXRACK_LOCAL, 0, 32, rack->GetNumberOfOutputSockets());
    }
    Create(S::Output, S::LOC_MIXRACK_Q_SNAKE_12, 32, TARGET_EX_1_2_OUTPUT, 0, S::SOCKET_XLR);
    Create(S::Output, S::LOC_MIXRACK_Q_SNAKE_34, 32, TARGET_EX_3_4_OUTPUT, 0, S::SOCKET_XLR);
    Create(S::Output, S::LOC_MIXRACK_PMX, 40, TARGET_PMX_OUTPUT, 0, S::SOCKET_XLR);
    Create(S::Output, S::LOC_MIXRACK_IO_PORT_A, 128, TARGET_IO_PORT_1_OUTPUT, 0, S::SOCKET_XLR);
    Create(S::Output, S::LOC_MIXRACK_IO_PORT_B, 128, TARGET_IO_PORT_2_OUTPUT, 0, S::SOCKET_XLR);
    Create(S::Output, S::LOC_MIXRACK_IO_PORT_C, 128, TARGET_IO_PORT_3_OUTPUT, 0, S::SOCKET_XLR);
    Create(S::Output, S::LOC_MIXRACK_GVNX_MAIN, 306, TARGET_GVNX_MAIN_OUTPUT, 0, S::SOCKET_XLR);
}

cSocketManager::~cSocketManager()
{
    while (!mAllSockets.isEmpty())
    {
        delete mAllSockets.takeFirst();
    }
}

template <typename tPointType>
void cSocketManager::Create(cSocket::eDirection direction, cSocket::eSocketLocation location, int count,
                            tPointType type, int firstNumber, cSocket::eSocketType socketType)
{
    QList<cSocket*>& list = mSockets[direction][location];
    for (int i = 0; i < count; ++i)
    {
        auto* socket = new cSocket(type, firstNumber + i, location, list.size(), socketType, mPointManager, mRange);
        list.append(socket);
        mAllSockets.append(socket);
    }
}

void cSocketManager::SetExistsBelow(cSocket::eDirection direction, cSocket::eSocketLocation location, int first,
                                    int count, int existing)
{
    const QList<cSocket*>& list = mSockets[direction][location];
    for (int i = 0; i < count && first + i < list.size(); ++i)
    {
        list[first + i]->setExists(i < existing);
    }
}

const QList<cSocket*>& cSocketManager::GetSockets(cSocket::eSocketLocation location,
                                                  cSocket::eDirection direction) const
{
    if (direction != cSocket::Input && direction != cSocket::Output)
    {
        TRACE_ERROR("Invalid direction");
        return NO_SOCKETS;
    }
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS)
    {
        return NO_SOCKETS;
    }
    return mSockets[direction][location];
}

QList<cSocket*> cSocketManager::GetInputSockets(cSocket::eSocketLocation location) const
{
    return GetSockets(location, cSocket::Input);
}

QList<cSocket*> cSocketManager::GetOutputSockets(cSocket::eSocketLocation location) const
{
    return GetSockets(location, cSocket::Output);
}

cSocket* cSocketManager::GetSocket(cSocket::eDirection direction, cSocket::eSocketLocation location, int index) const
{
    const QList<cSocket*>& list = GetSockets(location, direction);
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

void cSocketManager::SizeSockets(const QList<cSocket*>& sockets, int count, int first, bool aes)
{
    for (cSocket* socket : sockets)
    {
        const int index = socket->GetSocketIndex();
        socket->setExists(index >= first && index < first + count);
        if (count != 0 && !socket->Exists())
        {
            socket->setSocketOutOfRange(true);
            continue;
        }
        socket->setSocketOutOfRange(false);
        if (aes)
        {
            socket->SetSocketType(cSocket::SOCKET_AES);
        }
    }
}

void cSocketManager::SetIOPortSizeAndAES(int port, int inputs, int outputs, int first, bool aes)
{
    if (port < 0 || port > 255)
    {
        TRACE_ERROR("I/O port out of range: %d", port);
        return;
    }
    const cSocket::eSocketLocation location = cSocket::IOPortToLocation(UBYTE(port));
    SizeSockets(GetSockets(location, cSocket::Input), inputs, first, aes);
    SizeSockets(GetSockets(location, cSocket::Output), outputs, first, aes);
}

void cSocketManager::SetVirtualRecordSends(UBYTE port, UBYTE first, UBYTE end, bool active)
{
    for (UBYTE listPort = 0; listPort <= 4; ++listPort)
    {
        for (cSocket* socket : GetSockets(cSocket::IOPortToLocation(listPort), cSocket::Output))
        {
            const int index = socket->GetSocketIndex();
            socket->setVirtualRecordSendActive(listPort == port && first <= index && index < end && active);
        }
    }
}

void cSocketManager::InputSocketTypeChanged(UBYTE PortNumber, UBYTE ChannelNumber, UBYTE SocketType)
{
    if (PortNumber > 4)
    {
        return;
    }
    const QList<cSocket*>& sockets = GetSockets(cSocket::IOPortToLocation(PortNumber), cSocket::Input);
    if (ChannelNumber < sockets.size())
    {
        sockets[ChannelNumber]->SetInputSocketType(SocketType);
    }
}
