#pragma once

#include "QZTCommon/GigaVNXConnection.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/TouchScreen/UIManagers/Socket.h"

#include <QList>
#include <QObject>

#include <functional>

class cQSnakeDeviceStatus;
class cSocketManager;
class cSocketProxyManager;

// The touch screen's mirror of one expander-link location: every field change
// of a device becomes a signal of its device object, the sockets of the
// location learn which device and I/O card sits behind them, and an EX Link
// card's redundancy is followed.
class cTouchScreenQSnakeStatusManager : public QObject, public cQSnakeStatusManager
{
    Q_OBJECT
    Q_PROPERTY(bool HasEXHubsConnected READ HasEXHubsConnected NOTIFY HasEXHubsConnectedChanged)

public:
    static constexpr UWORD NUMBER_OF_PARAMETERS = 11;
    static constexpr UWORD REDUNDANCY_METHOD = 0x100A;
    static constexpr int EX_LINK_OPTION_CARD_TYPE = 15;

    // The option card type fitted in an I/O port 0 to 4.
    using tCardTypeQuery = std::function<int(UBYTE port)>;

    // The socket manager, the socket proxy manager and the parent are not
    // owned; without a parent the changes still reach the sockets.
    cTouchScreenQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location, const char* name,
                                    QList<cSocket::eSocketLocation> socketLocations, cSocketManager* socketManager,
                                    cSocketProxyManager* socketProxyManager = nullptr,
                                    tCardTypeQuery cardType = tCardTypeQuery());
    ~cTouchScreenQSnakeStatusManager() override;

    bool HasEXHubsConnected() const;
    bool HasHX48Connected() const;
    bool IsEXLinkCard() const;
    bool IsRedundant() const { return mRedundant; }
    cQSnakeDeviceStatus* GetDevice(UBYTE device) const;
    // The sockets of every location of the manager, location by location.
    QList<cSocket*> GetSockets(cSocket::eDirection direction) const;

    // The gigabit card of this location changed its transmit format: every
    // socket is told again what sits behind it.
    void ReSyncAllDevices();
    void CreateRedundancyAssignments();
    void InformRedundancyModeChanged(eQSnakeDevice device);

    void EntrypointMessage(cTVNetMessage& message) override;

public slots:
    void InformSockets(UBYTE DeviceID);
    void InformSockets(UBYTE DeviceID, UBYTE InputStartSocket, UBYTE OutputStartSocket,
                       cQSnakeStatusManager::eAudioRackProductType AudioRackProductType);
    void PortBCardIDDiscovered(UBYTE Port);
    void TopologyChanged(eGigaVNXConnection NewGigaVNXConnection);

signals:
    void HasEXHubsConnectedChanged();
    // A hub came, went or changed behind the gigabit card of an I/O port.
    void NotifyGigaVNXOptionCardTxFormatChanged(UBYTE Port);

protected:
    void InformPresentChanged(UBYTE device) override;
    void InformBoardIdChanged(UBYTE device) override;
    void InformUpdateStateChanged(UBYTE device) override;
    void InformLockedChanged(UBYTE device) override;
    void InformPSU1GoodChanged(UBYTE device) override;
    void InformPSU2GoodChanged(UBYTE device) override;
    void InformLinkAChanged(UBYTE device) override;
    void InformLinkBChanged(UBYTE device) override;
    void InformIOCardsChanged(UBYTE device) override;
    void InformThruModeChanged(UBYTE device) override;
    void InformAdditionalStatusChanged(UBYTE device) override;
    void InformStatusChanging(UBYTE device) override;
    void InformStatusChanged(UBYTE device) override;

private:
    static bool IsHub(UBYTE device) { return device >= QSNAKE_HUB_1; }
    bool IsOnIOPort() const;
    void NotifyHubChange();
    void QueueInformSockets(UBYTE device);
    void InformDirection(cSocket::eDirection direction, const sQSnakeDeviceStatus& status, UBYTE start, int count,
                         int cards);

    QList<cQSnakeDeviceStatus*> mDevices;
    QList<cSocket::eSocketLocation> mSocketLocations;
    cSocketManager* const mSocketManager;
    tCardTypeQuery mCardType;
    bool mRedundant = false;
};
