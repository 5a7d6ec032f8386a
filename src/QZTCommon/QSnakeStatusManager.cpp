#include "QZTCommon/QSnakeStatusManager.h"

#include "QZTCommon/QSnakeStatusManagerParent.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

eGigaVNXConnection cQSnakeStatusManager::GigaVNXConnection = GIGAVNX_NOT_CONNECTED;

cQSnakeStatusManager::cQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location,
                                           const char* name, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters), mParent(parent), mLocation(location)
{
    for (sQSnakeDeviceStatus& status : mDevices)
    {
        status.mProductType = NO_AUDIO_RACK;
    }
}

namespace
{
using eType = cQSnakeStatusManager::eAudioRackProductType;

constexpr sAudioRackDevice DEVICE_TABLE[] = {
    {0x00, "EX-32 Proto", 4, 32, 32, eType::EX32},   {0x01, "EX-32", 4, 32, 32, eType::EX32},
    {0x02, "EX-32 sch 1.1", 4, 32, 32, eType::EX32}, {0x04, "EX-1608", 2, 16, 8, eType::EX168},
    {0x2C, "EX-1608LE", 2, 16, 8, eType::EX168},     {0x08, "EX Hub Proto", 0, 128, 128, eType::EX_HUB},
    {0x09, "EX Hub", 0, 128, 128, eType::EX_HUB},    {0x0C, "EX-1604W", 2, 16, 4, eType::EX164},
    {0x24, "EX-1604WLCD", 2, 16, 4, eType::EX164},   {0x10, "Y-1608", 2, 16, 8, eType::Y1608},
    {0x14, "Y-1604W", 2, 16, 4, eType::Y1604},       {0x20, "Y-1604WLCD", 2, 16, 4, eType::Y1604},
    {0x21, "Y-1604WLCD", 2, 16, 4, eType::Y1604},    {0x18, "Y-1604FLCD", 2, 16, 4, eType::Y1604},
    {0x1D, "Ystar", 0, 128, 128, eType::YSTAR},      {0x28, "EX-012", 1, 0, 16, eType::EX012},
    {0x30, "HX-4816", 4, 48, 16, eType::HX4816},     {0x31, "HX-4816", 4, 48, 16, eType::HX4816},
};

// The row each product type uses, by type.
constexpr int ROW_OF_TYPE[cQSnakeStatusManager::NO_AUDIO_RACK] = {0, 3, 7, 5, 16, 15, 9, 10, 14};

// The device record of a position; a bad position is traced and read as 0.
UBYTE CheckedDevice(UBYTE device)
{
    if (device >= cQSnakeStatusManager::NUMBER_OF_DEVICES)
    {
        TRACE_ERROR("Unknown Device %d", device);
        return 0;
    }
    return device;
}
} // namespace

const sAudioRackDevice* cQSnakeStatusManager::GetAudioRackDevice(eAudioRackProductType type)
{
    if (type == NO_AUDIO_RACK)
    {
        return nullptr;
    }
    if (type < 0 || type > NO_AUDIO_RACK)
    {
        TRACE_ERROR("Unhandled eAudioRackProductType %d", type);
        return nullptr;
    }
    return &DEVICE_TABLE[ROW_OF_TYPE[type]];
}

bool cQSnakeStatusManager::HasLocalIO(eAudioRackProductType type)
{
    return type >= EX32 && type <= Y1604 && type != EX_HUB;
}

UBYTE cQSnakeStatusManager::GetNumberOfCards(eAudioRackProductType type)
{
    const sAudioRackDevice* device = GetAudioRackDevice(type);
    return device != nullptr ? device->mNumberOfIOCards : 0;
}

UBYTE cQSnakeStatusManager::GetNumberOfInputsPerCard(eAudioRackProductType type)
{
    const sAudioRackDevice* device = GetAudioRackDevice(type);
    if (device == nullptr || !HasLocalIO(type) || device->mNumberOfIOCards == 0)
    {
        return 0;
    }
    return UBYTE(device->mInputs / device->mNumberOfIOCards);
}

UBYTE cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(eQSnakeDevice device)
{
    if (device < 0 || device >= NUMBER_OF_DEVICES)
    {
        TRACE_ERROR("Unknown Device %d", device);
        return 0;
    }
    return UBYTE(device);
}

cQSnakeStatusManager::eQSnakeDevice cQSnakeStatusManager::GetQSnakeDeviceFromDeviceID(UBYTE id)
{
    if (id >= NUMBER_OF_DEVICES)
    {
        TRACE_ERROR("Unknown Device ID %d", id);
        return NO_QSNAKE_DEVICE;
    }
    return eQSnakeDevice(id);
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
    if (gSystemBuilder == nullptr)
    {
        return;
    }
    for (int device = 0; device < NUMBER_OF_DEVICES; ++device)
    {
        sParameterLinkingCommand command;
        std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s", linkDriverName);
        std::snprintf(command.mDestinationPath, sizeof(command.mDestinationPath), "%s", GetName());
        command.mSourceParam = UWORD(FIRST_LINK_STATUS_METHOD + device);
        command.mDestParam = UWORD(FIRST_DEVICE_STATUS_METHOD + device);
        command.mSync = true;
        gSystemBuilder->AddLinkCommandToList(command, false);
    }
}

void cQSnakeStatusManager::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod >= FIRST_DEVICE_STATUS_METHOD &&
        message.mMethod < FIRST_DEVICE_STATUS_METHOD + NUMBER_OF_DEVICES)
    {
        DeviceStatusMessageRecieved(UBYTE(message.mMethod - FIRST_DEVICE_STATUS_METHOD), message);
        return;
    }
    cNetObject::EntrypointMessage(message);
}

cQSnakeStatusManager::eAudioRackProductType cQSnakeStatusManager::GetAudioRackProductType(UBYTE device) const
{
    const sQSnakeDeviceStatus& status = mDevices[CheckedDevice(device)];
    return status.mPresent ? eAudioRackProductType(status.mProductType) : NO_AUDIO_RACK;
}

const sQSnakeDeviceStatus& cQSnakeStatusManager::GetDeviceStatus(UBYTE device) const
{
    return mDevices[CheckedDevice(device)];
}

namespace
{
// Stores a received field and says whether it changed.
template <typename tField> bool StoreIfChanged(tField& field, tField value)
{
    if (field == value)
    {
        return false;
    }
    field = value;
    return true;
}
} // namespace

void cQSnakeStatusManager::DeviceStatusMessageRecieved(UBYTE device, const cTVNetMessage& message)
{
    if (message.GetLength() < DEVICE_STATUS_MESSAGE_LENGTH)
    {
        TRACE_ERROR("QSnake device status %d too short: %d bytes", device, message.GetLength());
        return;
    }
    sQSnakeDeviceStatus& status = mDevices[device];
    const bool present = message.GetDataBufferUBYTE(9) != 0;
    UBYTE cards[sQSnakeDeviceStatus::MAX_CARDS];
    for (int card = 0; card < sQSnakeDeviceStatus::MAX_CARDS; ++card)
    {
        cards[card] = message.GetDataBufferUBYTE(22 + card);
    }
    const UBYTE additionalStatus = message.GetDataBufferUBYTE(27);
    const bool redundant = message.GetDataBufferUBYTE(28) != 0;
    const bool movesSockets =
        mParent != nullptr && (present != status.mPresent || std::memcmp(cards, status.mCardID, sizeof(cards)) != 0 ||
                               additionalStatus != status.mAdditionalStatus || redundant != status.mRedundantMode);
    if (movesSockets)
    {
        mParent->QSnakeDeviceStatusChanging(mLocation, status);
        InformStatusChanging(device);
    }
    const auto Update = [this, device](auto& field, auto value, void (cQSnakeStatusManager::*hook)(UBYTE))
    {
        if (StoreIfChanged(field, std::decay_t<decltype(field)>(value)))
        {
            (this->*hook)(device);
        }
    };
    // The type goes in with the board id, so the hooks read the new unit.
    status.mProductType = message.GetDataBufferUBYTE(31);
    Update(status.mPresent, present, &cQSnakeStatusManager::InformPresentChanged);
    Update(status.mBoardId, message.GetDataBufferUBYTE(10), &cQSnakeStatusManager::InformBoardIdChanged);
    Update(status.mUpdateState, message.GetDataBufferUBYTE(14), &cQSnakeStatusManager::InformUpdateStateChanged);
    Update(status.mLocked, message.GetDataBufferUBYTE(15) != 0, &cQSnakeStatusManager::InformLockedChanged);
    Update(status.mPSU1Good, message.GetDataBufferUBYTE(16) != 0, &cQSnakeStatusManager::InformPSU1GoodChanged);
    Update(status.mPSU2Good, message.GetDataBufferUBYTE(17) != 0, &cQSnakeStatusManager::InformPSU2GoodChanged);
    Update(status.mLinkAUp, message.GetDataBufferUBYTE(18) != 0, &cQSnakeStatusManager::InformLinkAChanged);
    Update(status.mLinkBUp, message.GetDataBufferUBYTE(19) != 0, &cQSnakeStatusManager::InformLinkBChanged);
    if (std::memcmp(cards, status.mCardID, sizeof(cards)) != 0)
    {
        std::memcpy(status.mCardID, cards, sizeof(cards));
        InformIOCardsChanged(device);
    }
    Update(status.mThruMode, message.GetDataBufferUBYTE(26) != 0, &cQSnakeStatusManager::InformThruModeChanged);
    Update(status.mAdditionalStatus, additionalStatus, &cQSnakeStatusManager::InformAdditionalStatusChanged);
    Update(status.mRedundantMode, redundant, &cQSnakeStatusManager::InformRedundantModeChanged);
    status.mInputOffset = message.GetDataBufferUBYTE(29);
    status.mOutputOffset = message.GetDataBufferUBYTE(30);
    if (movesSockets)
    {
        mParent->QSnakeDeviceStatusChanged(mLocation, status);
        InformStatusChanged(device);
    }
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
