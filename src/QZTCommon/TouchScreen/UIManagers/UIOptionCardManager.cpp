#include "QZTCommon/TouchScreen/UIManagers/UIOptionCardManager.h"

#include "QZTCommon/TouchScreen/OptionCards/GigaVNXOptionCard.h"
#include "QZTCommon/TouchScreen/OptionCards/PortBPlusDanteOptionCard.h"
#include "QZTCommon/TouchScreen/OptionCards/VNXOptionCard.h"
#include "QZTCommon/TouchScreen/QSnakeUtils.h"
#include "QZTCommon/TouchScreen/TouchScreenQSnakeStatusManager.h"
#include "QZTCommon/TouchScreen/UIManagers/SocketManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TVNet/Core/ControlMessages.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

namespace
{
constexpr int HEADER_BYTES = 1;
constexpr int PAIR_BYTES = 2;

constexpr UBYTE VNX_CARD_ID = 3;
constexpr UBYTE GIGA_VNX_CARD_ID = 17;
constexpr UBYTE FIBRE_VNX_CARD_ID = 25;
constexpr UBYTE DANTE_128_CARD_ID = 32;
constexpr UBYTE DANTE_64_CARD_ID = 34;

// The plain cards' types, indexed by card id - FIRST_PLAIN_CARD_ID.
constexpr UBYTE FIRST_PLAIN_CARD_ID = 2;
const eOptionCardType PLAIN_CARD_TYPES[] = {
    ETHERSOUND_OPTION_CARD,               // 2
    NO_OPTION_CARD,                       // 3, the audio-network card
    MADI_OPTION_CARD,                     // 4
    NO_OPTION_CARD,                       // 5
    MINI_MULTI_OUT_OPTION_CARD,           // 6
    NO_OPTION_CARD,                       // 7
    ETHERSOUND_OPTION_CARD,               // 8
    NO_OPTION_CARD,                       // 9
    NO_OPTION_CARD,                       // 10
    DANTE_OPTION_CARD,                    // 11
    NO_OPTION_CARD,                       // 12
    NO_OPTION_CARD,                       // 13
    WAVES_OPTION_CARD,                    // 14
    WAVES_OPTION_CARD,                    // 15
    NO_OPTION_CARD,                       // 16
    NO_OPTION_CARD,                       // 17, the gigabit card
    WAVES_3_OPTION_CARD,                  // 18
    NO_OPTION_CARD,                       // 19
    NO_OPTION_CARD,                       // 20
    NO_OPTION_CARD,                       // 21
    NO_OPTION_CARD,                       // 22
    NO_OPTION_CARD,                       // 23
    NO_OPTION_CARD,                       // 24
    NO_OPTION_CARD,                       // 25, the fibre card
    MADI_MK2_OPTION_CARD,                 // 26
    EX_OPTION_CARD,                       // 27
    AES_XLR_ZERO_IN_FIVE_OUT_OPTION_CARD, // 28
    AES_XLR_ONE_IN_FOUR_OUT_OPTION_CARD,  // 29
    AES_XLR_TWO_IN_THREE_OUT_OPTION_CARD, // 30
    AES_XLR_THREE_IN_TWO_OUT_OPTION_CARD, // 31
};
constexpr int NUMBER_OF_PLAIN_CARD_IDS = int(sizeof(PLAIN_CARD_TYPES) / sizeof(PLAIN_CARD_TYPES[0]));

eOptionCardType PlainCardType(UBYTE cardID)
{
    const int index = int(cardID) - FIRST_PLAIN_CARD_ID;
    return index >= 0 && index < NUMBER_OF_PLAIN_CARD_IDS ? PLAIN_CARD_TYPES[index] : NO_OPTION_CARD;
}

QByteArray ModelName(const char* format, UBYTE port)
{
    char name[64];
    std::snprintf(name, sizeof(name), format, port + 1);
    return QByteArray(name);
}
} // namespace

cUIOptionCardManager::cUIOptionCardManager() : QObject(nullptr), cNetObject(OBJECT_NAME, 1)
{
    connect(this, &cUIOptionCardManager::PrivateReportOptionCardIDReceived, this,
            &cUIOptionCardManager::OptionCardIDReceived, Qt::QueuedConnection);
    connect(this, &cUIOptionCardManager::NotifyGigaVNXOptionCardTxFormatChanged, this,
            &cUIOptionCardManager::GigaVNXOptionCardTxFormatChanged, Qt::QueuedConnection);
}

cUIOptionCardManager::~cUIOptionCardManager()
{
    Unregister();
    cSyscallLocker lock;
    for (std::unique_ptr<cOptionCard>& card : mCards)
    {
        card.reset();
    }
}

void cUIOptionCardManager::CreateStaticAssignments(const QByteArray& rackPrefix, const QByteArray& surfacePrefix)
{
    mUnitLinks.MoveTo(rackPrefix, surfacePrefix);
}

// Synchronised, so each discovery object sends the ids it has at once.
void cUIOptionCardManager::LinkDiscoveryObjects(const QByteArray& rackPrefix, const QByteArray& surfacePrefix,
                                                bool remove)
{
    QueueLinkCommand((rackPrefix + RACK_DISCOVERY_NAME).constData(), DISCOVERY_CARD_ID_PARAMETER, GetName(),
                     CARD_ID_PARAMETER, remove, !remove, false);
    QueueLinkCommand((surfacePrefix + SURFACE_DISCOVERY_NAME).constData(), DISCOVERY_CARD_ID_PARAMETER, GetName(),
                     CARD_ID_PARAMETER, remove, !remove, false);
}

// [count, then count pairs of port and card id]
void cUIOptionCardManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != CARD_ID_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!HasParameterData(message, HEADER_BYTES, GetName()))
    {
        return;
    }
    const int count = message.GetDataBufferUBYTE(0);
    if (message.GetLength() < HEADER_BYTES + PAIR_BYTES * count)
    {
        TRACE_ERROR("Option card ids of %d ports dropped: the message has %d bytes", count, int(message.GetLength()));
        return;
    }
    for (int pair = 0; pair < count; ++pair)
    {
        const UWORD offset = UWORD(HEADER_BYTES + PAIR_BYTES * pair);
        emit PrivateReportOptionCardIDReceived(message.GetDataBufferUBYTE(offset),
                                               message.GetDataBufferUBYTE(UWORD(offset + 1)));
    }
}

cOptionCard* cUIOptionCardManager::GetOptionCard(UBYTE port) const
{
    return port < cOptionCard::NUMBER_OF_PORTS ? mCards[port].get() : nullptr;
}

cVNXOptionCard* cUIOptionCardManager::GetVNXOptionCard(UBYTE port) const
{
    cOptionCard* card = GetOptionCard(port);
    if (card == nullptr || card->GetType() != VNX_OPTION_CARD)
    {
        TRACE_ERROR("Option card is not VNX");
        return nullptr;
    }
    return static_cast<cVNXOptionCard*>(card);
}

eOptionCardType cUIOptionCardManager::GetOptionCardType(UBYTE port) const
{
    const cOptionCard* card = GetOptionCard(port);
    return card != nullptr ? card->GetType() : NO_OPTION_CARD;
}

std::unique_ptr<cOptionCard> cUIOptionCardManager::CreateCard(UBYTE port, UBYTE cardID)
{
    switch (cardID)
    {
    case VNX_CARD_ID:
        return std::make_unique<cVNXOptionCard>(port, ModelName("VNX Option Card, Port %d", port).constData());
    case GIGA_VNX_CARD_ID:
    case FIBRE_VNX_CARD_ID:
    {
        auto card = std::make_unique<cGigaVNXOptionCard>(
            cardID == GIGA_VNX_CARD_ID ? GIGA_VNX_OPTION_CARD : FIBRE_VNX_OPTION_CARD, port,
            ModelName("GigaVNX Option Card, Port %d", port).constData());
        connect(card.get(), &cGigaVNXOptionCard::GigaVNXTxFormatChanged, this,
                [this, port] { GigaVNXOptionCardTxFormatChanged(port); });
        return card;
    }
    case DANTE_128_CARD_ID:
    case DANTE_64_CARD_ID:
        return std::make_unique<cPortBPlusDanteOptionCard>(
            cardID == DANTE_128_CARD_ID ? DANTE_128_OPTION_CARD : DANTE_64_OPTION_CARD, port,
            ModelName("Dante Option Card, Port %d", port).constData());
    default:
        return std::make_unique<cOptionCard>(PlainCardType(cardID),
                                             ModelName("No Option Card, Port %d", port).constData(), 1, false);
    }
}

void cUIOptionCardManager::OptionCardIDReceived(UBYTE Port, UBYTE OptionCardID)
{
    if (Port >= cOptionCard::NUMBER_OF_PORTS)
    {
        TRACE_ERROR("Port out of range");
        return;
    }
    {
        // The models register with the router; the old one goes first, as
        // the new one may take its name.
        cSyscallLocker lock;
        mCards[Port].reset();
        mCards[Port] = CreateCard(Port, OptionCardID);
    }
    const cOptionCard* card = mCards[Port].get();
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSocketManager* sockets = holder != nullptr ? holder->GetSocketManager() : nullptr;
    if (OptionCardID != EX_LINK_CARD_ID && sockets != nullptr)
    {
        sockets->SetIOPortSizeAndAES(Port, card->GetMaximumSupportedInputChannels(),
                                     card->GetMaximumSupportedOutputChannels(), 0, card->IsAES());
    }
    emit PortBCardIDDiscovered(Port);
}

// The port's expander status manager tells every socket again what sits
// behind it, now that the card speaks another format.
void cUIOptionCardManager::GigaVNXOptionCardTxFormatChanged(UBYTE Port)
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (Port >= cOptionCard::NUMBER_OF_PORTS || holder == nullptr)
    {
        return;
    }
    for (const eQSnakeLocation location : {cQSnakeStatusManager::MIXRACK_PORTB_1, cQSnakeStatusManager::MIXRACK_PORTB_2,
                                           cQSnakeStatusManager::MIXRACK_PORTB_3, cQSnakeStatusManager::SURFACE_PORTB_1,
                                           cQSnakeStatusManager::SURFACE_PORTB_2})
    {
        cTouchScreenQSnakeStatusManager* manager = holder->GetQSnakeStatusManager(location);
        if (manager != nullptr && QSnakeUtils::GetIOPortNumberForQSnakeLocation(location) == Port)
        {
            manager->ReSyncAllDevices();
        }
    }
}
