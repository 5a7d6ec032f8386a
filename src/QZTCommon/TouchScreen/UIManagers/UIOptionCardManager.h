#pragma once

#include "QZTCommon/TouchScreen/UIManagers/UnitLinks.h"
#include "QZTCommon/TouchScreen/OptionCards/OptionCard.h"

#include <QObject>

#include <memory>

class cVNXOptionCard;

// Turns the card ids that the rack's and the surface's option card discovery
// objects report into one card model per I/O port (0 to 2 the rack's, 3 and
// 4 the surface's), and sizes each port's sockets to its card. Ids arrive on
// the dispatcher thread; the models are made and used on the GUI thread.
class cUIOptionCardManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* OBJECT_NAME = "UI Option Card Manager";
    static constexpr UWORD CARD_ID_PARAMETER = PARAMETER_BASE + 0;
    static constexpr const char* RACK_DISCOVERY_NAME = "Reridodo Option Card Discovery";
    static constexpr const char* SURFACE_DISCOVERY_NAME = "Surface Option Card Discovery";
    static constexpr UWORD DISCOVERY_CARD_ID_PARAMETER = PARAMETER_BASE + 0;
    // The expander link card: its sockets follow the expanders behind it.
    static constexpr UBYTE EX_LINK_CARD_ID = 27;

    cUIOptionCardManager();
    ~cUIOptionCardManager() override;

    void EntrypointMessage(cTVNetMessage& message) override;

    // Null for a port above 4, and until the port's id has arrived.
    cOptionCard* GetOptionCard(UBYTE port) const;
    // Null, with a trace, unless the port holds an audio-network card.
    cVNXOptionCard* GetVNXOptionCard(UBYTE port) const;
    // NO_OPTION_CARD while the port has no model.
    eOptionCardType GetOptionCardType(UBYTE port) const;
    // Links the discovery objects of the units with these name prefixes,
    // dropping the links to the ones of the prefixes before.
    void CreateStaticAssignments(const QByteArray& rackPrefix, const QByteArray& surfacePrefix);

signals:
    // A card id for the port has been handled.
    void PortBCardIDDiscovered(UBYTE Port);
    void PrivateReportOptionCardIDReceived(UBYTE Port, UBYTE OptionCardID);
    void NotifyGigaVNXOptionCardTxFormatChanged(UBYTE Port);

private slots:
    void OptionCardIDReceived(UBYTE Port, UBYTE OptionCardID);
    void GigaVNXOptionCardTxFormatChanged(UBYTE Port);

private:
    void LinkDiscoveryObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix, bool remove);
    std::unique_ptr<cOptionCard> CreateCard(UBYTE port, UBYTE cardID);

    std::unique_ptr<cOptionCard> mCards[cOptionCard::NUMBER_OF_PORTS];
    cUnitLinks mUnitLinks{[this](const QByteArray& rack, const QByteArray& surface, bool remove)
                          { LinkDiscoveryObjects(rack, surface, remove); }};
};
