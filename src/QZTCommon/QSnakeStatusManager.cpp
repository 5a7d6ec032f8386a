#include "QZTCommon/QSnakeStatusManager.h"

#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

eGigaVNXConnection cQSnakeStatusManager::GigaVNXConnection = GIGAVNX_NOT_CONNECTED;

cQSnakeStatusManager::cQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location,
                                           const char* name, UWORD devices)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mParent(parent), mLocation(location), mNumberOfDevices(devices)
{
}

namespace
{
struct sProductCards
{
    UBYTE mCards;
    UBYTE mInputs;
};

// Cards and inputs of the device-table row each product type uses.
constexpr sProductCards PRODUCT_CARDS[cQSnakeStatusManager::NO_AUDIO_RACK] = {
    {4, 32}, {2, 16}, {2, 16}, {0, 128}, {4, 48}, {1, 0}, {2, 16}, {2, 16}, {0, 128},
};

bool IsKnownProductType(cQSnakeStatusManager::eAudioRackProductType type)
{
    if (type == cQSnakeStatusManager::NO_AUDIO_RACK)
    {
        return false;
    }
    if (type > cQSnakeStatusManager::NO_AUDIO_RACK)
    {
        TRACE_ERROR("Unhandled eAudioRackProductType %d", type);
        return false;
    }
    return true;
}
} // namespace

UBYTE cQSnakeStatusManager::GetNumberOfCards(eAudioRackProductType type)
{
    return IsKnownProductType(type) ? PRODUCT_CARDS[type].mCards : 0;
}

UBYTE cQSnakeStatusManager::GetNumberOfInputsPerCard(eAudioRackProductType type)
{
    if (!IsKnownProductType(type))
    {
        return 0;
    }
    // A hub has no cards of its own: it passes its inputs through.
    const sProductCards& row = PRODUCT_CARDS[type];
    return row.mCards == 0 ? 0 : UBYTE(row.mInputs / row.mCards);
}

bool cQSnakeStatusManager::CardHasDigitalAssistance(UBYTE cardID)
{
    switch (cardID)
    {
    case 1:
    case 9:
    case 11:
    case 13:
    case 16:
        return true;
    default:
        return false;
    }
}

cQSnakeStatusManager::~cQSnakeStatusManager()
{
    Unregister();
}

void cQSnakeStatusManager::CreateAssignments(const char* linkDriverName)
{
    strlcpy(mLinkDriverName, linkDriverName, sizeof(mLinkDriverName));
}

bool cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(eQSnakeLocation location, const sAudioSource& source)
{
    switch (location)
    {
    case MIXRACK_QSNAKE:
        return source.mSourceType == SOURCE_QSNAKE_1_INPUT || source.mSourceType == SOURCE_QSNAKE_2_INPUT;
    case MIXRACK_PORTB_1:
        return source.mSourceType == SOURCE_IO_MODULE_1_INPUT;
    case MIXRACK_PORTB_2:
        return source.mSourceType == SOURCE_IO_MODULE_2_INPUT;
    case MIXRACK_PORTB_3:
        return source.mSourceType == SOURCE_IO_MODULE_3_INPUT;
    case SURFACE_QSNAKE:
        return source.mSourceType == SOURCE_GVNX_INPUT && source.mSourceNumber >= 12 && source.mSourceNumber <= 43;
    case SURFACE_PORTB_1:
        return source.mSourceType == SOURCE_GVNX_INPUT && source.mSourceNumber >= 44 && source.mSourceNumber <= 171;
    case SURFACE_PORTB_2:
        return source.mSourceType == SOURCE_GVNX_INPUT && source.mSourceNumber >= 172 && source.mSourceNumber <= 299;
    default:
        return false;
    }
}

void cQSnakeStatusManager::ReportDeviceStatus(sQSnakeDeviceStatus& status)
{
    if (!mParent)
    {
        return;
    }
    mParent->QSnakeDeviceStatusChanging(mLocation, status);
    mParent->QSnakeDeviceStatusChanged(mLocation, status);
}

bool cQSnakeStatusManager::IsAnalogueInputCard(const sAudioSource& source) const
{
    for (const sInputCard& card : mInputCards)
    {
        if (card.mSource == source)
        {
            return card.mAnalogue;
        }
    }
    return false;
}

bool cQSnakeStatusManager::IsDigitalInputCard(const sAudioSource& source) const
{
    for (const sInputCard& card : mInputCards)
    {
        if (card.mSource == source)
        {
            return card.mDigital;
        }
    }
    return false;
}

void cQSnakeStatusManager::SetInputCard(const sAudioSource& source, bool analogue, bool digital)
{
    for (sInputCard& card : mInputCards)
    {
        if (card.mSource == source)
        {
            card.mAnalogue = analogue;
            card.mDigital = digital;
            return;
        }
    }
    mInputCards.push_back({source, analogue, digital});
}
