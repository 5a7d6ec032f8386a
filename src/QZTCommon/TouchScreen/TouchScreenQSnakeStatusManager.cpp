#include "QZTCommon/TouchScreen/TouchScreenQSnakeStatusManager.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/QSnakeDeviceStatus.h"
#include "QZTCommon/TouchScreen/QSnakeUtils.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketProxyManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
// Without a parent the shared manager would skip the changing and changed
// calls that move the sockets.
cQSnakeStatusManagerParent* ParentOrDefault(cQSnakeStatusManagerParent* parent)
{
    static cQSnakeStatusManagerParent noParent;
    return parent != nullptr ? parent : &noParent;
}

const char* UnitPrefix(bool rack)
{
    if (rack)
    {
        const cDiscovery* discovery = cDiscovery::Instance();
        const cReridOdoDiscoveryObject* object =
            discovery != nullptr ? discovery->GetReridOdoDiscoveryObject() : nullptr;
        return object != nullptr ? object->GetUnitPrefix() : "";
    }
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* object = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return object != nullptr ? object->GetUnitPrefix() : "";
}
} // namespace

cTouchScreenQSnakeStatusManager::cTouchScreenQSnakeStatusManager(cQSnakeStatusManagerParent* parent,
                                                                 eQSnakeLocation location, const char* name,
                                                                 QList<cSocket::eSocketLocation> socketLocations,
                                                                 cSocketManager* socketManager,
                                                                 cSocketProxyManager* socketProxyManager,
                                                                 tCardTypeQuery cardType)
    : QObject(nullptr), cQSnakeStatusManager(ParentOrDefault(parent), location, name, NUMBER_OF_PARAMETERS),
      mSocketLocations(std::move(socketLocations)), mSocketManager(socketManager), mCardType(std::move(cardType))
{
    qRegisterMetaType<cQSnakeStatusManager::eAudioRackProductType>();
    qRegisterMetaType<QList<UBYTE>>("QList<UBYTE>");
    for (int device = 0; device < NUMBER_OF_DEVICES; ++device)
    {
        mDevices.append(new cQSnakeDeviceStatus(this, UBYTE(device)));
    }
    CreateRedundancyAssignments();
    if (socketProxyManager != nullptr)
    {
        GigaVNXConnection = socketProxyManager->GetGigaVNXConnection();
        connect(socketProxyManager, &cSocketProxyManager::TopologyChanged, this,
                &cTouchScreenQSnakeStatusManager::TopologyChanged);
    }
}

cTouchScreenQSnakeStatusManager::~cTouchScreenQSnakeStatusManager()
{
    // The network object goes first, so no status arrives for devices that are gone.
    Unregister();
    mDevices.clear();
    mSocketLocations.clear();
}

bool cTouchScreenQSnakeStatusManager::HasEXHubsConnected() const
{
    return GetDeviceStatus(QSNAKE_HUB_1).mPresent || GetDeviceStatus(QSNAKE_HUB_2).mPresent;
}

bool cTouchScreenQSnakeStatusManager::HasHX48Connected() const
{
    return GetAudioRackProductType(QSNAKE_HUB_1) == HX4816 || GetAudioRackProductType(QSNAKE_HUB_2) == HX4816;
}

bool cTouchScreenQSnakeStatusManager::IsOnIOPort() const
{
    return GetLocation() != MIXRACK_QSNAKE && GetLocation() != SURFACE_QSNAKE;
}

bool cTouchScreenQSnakeStatusManager::IsEXLinkCard() const
{
    return IsOnIOPort() && mCardType &&
           mCardType(QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation())) == EX_LINK_OPTION_CARD_TYPE;
}

cQSnakeDeviceStatus* cTouchScreenQSnakeStatusManager::GetDevice(UBYTE device) const
{
    return device < mDevices.size() ? mDevices[device] : nullptr;
}

QList<cSocket*> cTouchScreenQSnakeStatusManager::GetSockets(cSocket::eDirection direction) const
{
    QList<cSocket*> sockets;
    if (mSocketManager != nullptr)
    {
        for (cSocket::eSocketLocation location : mSocketLocations)
        {
            sockets.append(mSocketManager->GetSockets(location, direction));
        }
    }
    return sockets;
}

void cTouchScreenQSnakeStatusManager::ReSyncAllDevices()
{
    for (cSocket::eDirection direction : {cSocket::Input, cSocket::Output})
    {
        for (cSocket* socket : GetSockets(direction))
        {
            socket->QSnakeDeviceChanged(false, 0);
        }
    }
    for (int device = 0; device < NUMBER_OF_DEVICES; ++device)
    {
        InformSockets(UBYTE(device));
    }
}

void cTouchScreenQSnakeStatusManager::CreateRedundancyAssignments()
{
    if (!IsEXLinkCard() || gSystemBuilder == nullptr)
    {
        return;
    }
    const UBYTE port = QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation());
    sParameterLinkingCommand command;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%sPort B Plus EX Link Option Card, %02d",
                  UnitPrefix(IsMixrackQSnakeLocation(GetLocation())), port + 1);
    std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
    command.mSourceParam = 0x1001;
    command.mDestParam = REDUNDANCY_METHOD;
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

void cTouchScreenQSnakeStatusManager::InformRedundancyModeChanged(eQSnakeDevice device)
{
    if (cQSnakeDeviceStatus* status = GetDevice(UBYTE(device)))
    {
        emit status->RedundantModeChanged(mRedundant);
    }
}

void cTouchScreenQSnakeStatusManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != REDUNDANCY_METHOD)
    {
        cQSnakeStatusManager::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Empty QSnake redundancy state");
        return;
    }
    const bool redundant = message.GetDataBufferUBYTE(0) != 0;
    if (redundant == mRedundant)
    {
        return;
    }
    mRedundant = redundant;
    // Only the expanders run redundant links, never the hubs.
    for (int device = 0; device < QSNAKE_HUB_1; ++device)
    {
        InformRedundancyModeChanged(eQSnakeDevice(device));
    }
}

void cTouchScreenQSnakeStatusManager::InformSockets(UBYTE DeviceID)
{
    const sQSnakeDeviceStatus& status = GetDeviceStatus(DeviceID);
    InformSockets(DeviceID, status.mInputOffset, status.mOutputOffset, eAudioRackProductType(status.mProductType));
}

void cTouchScreenQSnakeStatusManager::InformSockets(UBYTE DeviceID, UBYTE InputStartSocket, UBYTE OutputStartSocket,
                                                    cQSnakeStatusManager::eAudioRackProductType AudioRackProductType)
{
    const sAudioRackDevice* row = GetAudioRackDevice(AudioRackProductType);
    if (row == nullptr || !HasLocalIO(AudioRackProductType) || DeviceID >= NUMBER_OF_DEVICES)
    {
        return;
    }
    const sQSnakeDeviceStatus& status = GetDeviceStatus(DeviceID);
    InformDirection(cSocket::Input, status, InputStartSocket, row->mInputs, row->mNumberOfIOCards);
    InformDirection(cSocket::Output, status, OutputStartSocket, row->mOutputs, row->mNumberOfIOCards);
}

void cTouchScreenQSnakeStatusManager::InformDirection(cSocket::eDirection direction, const sQSnakeDeviceStatus& status,
                                                      UBYTE start, int count, int cards)
{
    const int perCard = cards > 0 ? count / cards : 0;
    if (perCard == 0)
    {
        return;
    }
    // A start socket from the link beyond this location's sockets informs none.
    const QList<cSocket*> sockets = GetSockets(direction).mid(start, count);
    for (int k = 0; k < sockets.size(); ++k)
    {
        const int slot = k / perCard;
        if (status.mPresent && slot < sQSnakeDeviceStatus::MAX_CARDS)
        {
            sockets[k]->QSnakeDeviceChanged(true, status.mCardID[slot]);
        }
        else
        {
            sockets[k]->QSnakeDeviceChanged(false, 0);
        }
    }
}

void cTouchScreenQSnakeStatusManager::PortBCardIDDiscovered(UBYTE Port)
{
    if (IsOnIOPort() && Port == QSnakeUtils::GetIOPortNumberForQSnakeLocation(GetLocation()))
    {
        CreateRedundancyAssignments();
    }
}

void cTouchScreenQSnakeStatusManager::TopologyChanged(eGigaVNXConnection NewGigaVNXConnection)
{
    GigaVNXConnection = NewGigaVNXConnection;
}

void cTouchScreenQSnakeStatusManager::NotifyHubChange()
{
    if (!mSocketLocations.isEmpty())
    {
        emit NotifyGigaVNXOptionCardTxFormatChanged(cSocket::LocationToIOPort(mSocketLocations.first()));
    }
}

void cTouchScreenQSnakeStatusManager::QueueInformSockets(UBYTE device)
{
    QMetaObject::invokeMethod(
        this, [this, device]() { InformSockets(device); }, Qt::QueuedConnection);
}

void cTouchScreenQSnakeStatusManager::InformPresentChanged(UBYTE device)
{
    emit mDevices[device]->PresentChanged(GetDeviceStatus(device).mPresent);
    if (IsHub(device))
    {
        NotifyHubChange();
        emit HasEXHubsConnectedChanged();
    }
}

void cTouchScreenQSnakeStatusManager::InformBoardIdChanged(UBYTE device)
{
    emit mDevices[device]->BoardIdChanged(GetAudioRackProductType(device));
    if (IsHub(device))
    {
        NotifyHubChange();
    }
    else
    {
        QueueInformSockets(device);
    }
}

void cTouchScreenQSnakeStatusManager::InformUpdateStateChanged(UBYTE device)
{
    emit mDevices[device]->UpdateStateChanged(GetDeviceStatus(device).mUpdateState);
}

void cTouchScreenQSnakeStatusManager::InformLockedChanged(UBYTE device)
{
    emit mDevices[device]->LockedChanged(GetDeviceStatus(device).mLocked);
}

void cTouchScreenQSnakeStatusManager::InformPSU1GoodChanged(UBYTE device)
{
    emit mDevices[device]->PSU1GoodChanged(GetDeviceStatus(device).mPSU1Good);
}

void cTouchScreenQSnakeStatusManager::InformPSU2GoodChanged(UBYTE device)
{
    emit mDevices[device]->PSU2GoodChanged(GetDeviceStatus(device).mPSU2Good);
}

void cTouchScreenQSnakeStatusManager::InformLinkAChanged(UBYTE device)
{
    emit mDevices[device]->LinkAChanged(GetDeviceStatus(device).mLinkAUp);
}

void cTouchScreenQSnakeStatusManager::InformLinkBChanged(UBYTE device)
{
    emit mDevices[device]->LinkBChanged(GetDeviceStatus(device).mLinkBUp);
}

void cTouchScreenQSnakeStatusManager::InformIOCardsChanged(UBYTE device)
{
    emit mDevices[device]->IOCardsChanged(mDevices[device]->GetIOCards());
    if (IsHub(device))
    {
        NotifyHubChange();
    }
    else
    {
        QueueInformSockets(device);
    }
}

void cTouchScreenQSnakeStatusManager::InformThruModeChanged(UBYTE device)
{
    emit mDevices[device]->ThruModeChanged(GetDeviceStatus(device).mThruMode);
}

void cTouchScreenQSnakeStatusManager::InformAdditionalStatusChanged(UBYTE device)
{
    emit mDevices[device]->AdditionalStatusChanged(GetDeviceStatus(device).mAdditionalStatus);
}

void cTouchScreenQSnakeStatusManager::InformStatusChanging(UBYTE device)
{
    const sQSnakeDeviceStatus& status = GetDeviceStatus(device);
    if (!status.mPresent)
    {
        return;
    }
    // The old range, read now: the queued call runs after the record changed.
    const UBYTE input = status.mInputOffset;
    const UBYTE output = status.mOutputOffset;
    const auto type = eAudioRackProductType(status.mProductType);
    QMetaObject::invokeMethod(
        this, [this, device, input, output, type]() { InformSockets(device, input, output, type); },
        Qt::QueuedConnection);
}

void cTouchScreenQSnakeStatusManager::InformStatusChanged(UBYTE device)
{
    if (!GetDeviceStatus(device).mPresent)
    {
        return;
    }
    QueueInformSockets(device);
    emit mDevices[device]->AliasChanged();
}
