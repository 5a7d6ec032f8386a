#include "QZTCommon/TouchScreen/UIManagers/Socket.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioReceivePoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendPoint.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioSendReceivePointManager.h"
#include "QZTCommon/TouchScreen/UIManagers/VirtualSoundCheckRangeNetObject.h"
#include "TVNet/Core/Trace.h"

namespace
{
struct sLocationCounts
{
    int mInputs;
    int mOutputs;
    bool mReal;
};

// Per location, by eSocketLocation.
constexpr sLocationCounts LOCATION_COUNTS[cSocket::NUMBER_OF_SOCKET_LOCATIONS] = {
    {12, 14, false},  {0, 2, false},    {32, 32, false}, {128, 128, false}, {128, 128, false},
    {64, 32, true},   {32, 32, true},   {32, 32, true},  {0, 40, true},     {128, 128, true},
    {128, 128, true}, {128, 128, true}, {2, 2, false},   {306, 306, true},  {128, 0, true},
};

// What an expander slot's card makes of an input and an output socket.
struct sSlotCard
{
    bool mInputFitted;
    bool mOutputFitted;
    cSocket::eSocketType mType;
    cSocket::eQSnakeSlotType mSlot;
    // Outputs fitted on the first this many of every 16 (0: every output).
    int mOutputsPer16;
    // Outputs fitted below this index (0: no limit).
    int mOutputsBelow;
};

bool FindSlotCard(int cardId, sSlotCard* card)
{
    switch (cardId)
    {
    case 1:
    case 7:
        *card = {true, false, cSocket::SOCKET_XLR, cSocket::QSnakeInputSlot, 0, 0};
        return true;
    case 2:
    case 6:
        *card = {false, true, cSocket::SOCKET_XLR, cSocket::QSnakeOutputSlot, 0, 0};
        return true;
    case 3:
        *card = {true, false, cSocket::SOCKET_AES, cSocket::QSnakeInputSlot, 0, 0};
        return true;
    case 4:
        *card = {false, true, cSocket::SOCKET_AES, cSocket::QSnakeOutputSlot, 0, 0};
        return true;
    case 9:
    case 13:
        *card = {true, true, cSocket::SOCKET_XLR, cSocket::QSnake1608Slot, 8, 0};
        return true;
    case 10:
    case 17:
        *card = {true, true, cSocket::SOCKET_XLR, cSocket::QSnake1604Slot, 4, 0};
        return true;
    case 11:
    case 16:
        *card = {true, true, cSocket::SOCKET_XLR, cSocket::QSnakeHX4816Slot, 0, 16};
        return true;
    case 12:
    case 15:
        *card = {false, true, cSocket::SOCKET_XLR, cSocket::QSnake012Slot, 0, 0};
        return true;
    default:
        return false;
    }
}
} // namespace

cSocket::cSocket(eAudioSourceType type, int number, eSocketLocation location, int index, eSocketType socketType,
                 cAudioSendReceivePointManager* pointManager, const cVirtualSoundCheckRangeNetObject* range)
    : cSocket(true, int(type), number, location, index, socketType, pointManager, range)
{
}

cSocket::cSocket(eAudioTargetType type, int number, eSocketLocation location, int index, eSocketType socketType,
                 cAudioSendReceivePointManager* pointManager, const cVirtualSoundCheckRangeNetObject* range)
    : cSocket(false, int(type), number, location, index, socketType, pointManager, range)
{
}

cSocket::cSocket(bool isInput, int pointType, int number, eSocketLocation location, int index, eSocketType socketType,
                 cAudioSendReceivePointManager* pointManager, const cVirtualSoundCheckRangeNetObject* range)
    : cAudioReceivePointParent(POINT_PARENT_SOCKET), cAudioSendPointParent(POINT_PARENT_SOCKET), mIsInput(isInput),
      mPointType(pointType), mNumber(number), mLocation(location), mIndex(index), mPointManager(pointManager),
      mRange(range), mSocketType(socketType)
{
    // Expander and I/O port sockets are there once their device or card is.
    mExists = !IsQSnakeSocket() && !IsIOPortLocation(location);
    mDescription = GenerateDescription(location, isInput);
    mName = tr("%1 %2").arg(mDescription).arg(index + 1);
    if (CouldHavePreamp())
    {
        CreatePreampName();
    }
    if (location == LOC_VIRTUAL_SOUND_CHECK && range != nullptr)
    {
        connect(range, &cVirtualSoundCheckRangeNetObject::rangeChanged, this, &cSocket::virtualInputActiveChanged);
    }
    if (IsLocationReal(location) && pointManager != nullptr)
    {
        if (isInput)
        {
            ClaimChildSource(eAudioSourceType(pointType), UWORD(number), pointManager, false);
        }
        else
        {
            ClaimChildTarget(eAudioTargetType(pointType), UWORD(number), pointManager, false);
        }
    }
}

cSocket::~cSocket()
{
    // The points stop naming a socket that is gone.
    ReleaseAllSendPoints();
    ReleaseAllReceivePoints();
}

int cSocket::GetNumberOfSockets(eDirection direction, eSocketLocation location)
{
    if (location < 0 || location >= NUMBER_OF_SOCKET_LOCATIONS || (direction != Input && direction != Output))
    {
        TRACE_ERROR("Unhandled socket location (%d) in GetNumberOfSockets", int(location));
        return 0;
    }
    return direction == Input ? LOCATION_COUNTS[location].mInputs : LOCATION_COUNTS[location].mOutputs;
}

bool cSocket::IsLocationReal(eSocketLocation location)
{
    return location >= 0 && location < NUMBER_OF_SOCKET_LOCATIONS && LOCATION_COUNTS[location].mReal;
}

bool cSocket::IsIOPortLocation(eSocketLocation location)
{
    return location == LOC_SURFACE_IO_PORT_A || location == LOC_SURFACE_IO_PORT_B ||
           location == LOC_MIXRACK_IO_PORT_A || location == LOC_MIXRACK_IO_PORT_B || location == LOC_MIXRACK_IO_PORT_C;
}

UBYTE cSocket::LocationToIOPort(eSocketLocation location)
{
    switch (location)
    {
    case LOC_SURFACE_IO_PORT_A:
        return 3;
    case LOC_SURFACE_IO_PORT_B:
        return 4;
    case LOC_MIXRACK_IO_PORT_B:
        return 1;
    case LOC_MIXRACK_IO_PORT_C:
        return 2;
    case LOC_VIRTUAL_SOUND_CHECK:
        return 5;
    default:
        return 0;
    }
}

cSocket::eSocketLocation cSocket::IOPortToLocation(UBYTE port)
{
    static constexpr eSocketLocation LOCATIONS[] = {LOC_MIXRACK_IO_PORT_A, LOC_MIXRACK_IO_PORT_B,
                                                    LOC_MIXRACK_IO_PORT_C, LOC_SURFACE_IO_PORT_A,
                                                    LOC_SURFACE_IO_PORT_B, LOC_VIRTUAL_SOUND_CHECK};
    return port < std::size(LOCATIONS) ? LOCATIONS[port] : NUMBER_OF_SOCKET_LOCATIONS;
}

QString cSocket::GenerateDescription(eSocketLocation location, bool isInput)
{
    static const char* const TEMPLATES[] = {
        "Surface %1",
        nullptr,
        "Surface EX 5/6 %1",
        "Surface I/O Port 4 %1",
        "Surface I/O Port 5 %1",
        "RurOdaz %1",
        "RurOdaz EX 1/2 %1",
        "RurOdaz EX 3/4 %1",
        "RurOdaz PMX %1",
        "RurOdaz I/O Port 1 %1",
        "RurOdaz I/O Port 2 %1",
        "RurOdaz I/O Port 3 %1",
        "USB %1",
        "Main gigaVNX %1",
    };
    const char* const DISAMBIGUATION = "%1:'Input'/'Output'";
    if (location == LOC_VIRTUAL_SOUND_CHECK)
    {
        return tr("Devorer IreduZerod");
    }
    if (location < 0 || location >= int(std::size(TEMPLATES)) || TEMPLATES[location] == nullptr)
    {
        return tr("Unknown");
    }
    const QString direction =
        location == LOC_SURFACE_USB ? (isInput ? tr("Play") : tr("Rec")) : (isInput ? tr("Input") : tr("Output"));
    return tr(TEMPLATES[location], DISAMBIGUATION).arg(direction);
}

bool cSocket::IsLocalMicInput() const
{
    return (mLocation == LOC_MIXRACK_LOCAL && mNumber < 64) || (mLocation == LOC_SURFACE_LOCAL && mNumber < 8);
}

bool cSocket::IsPreampCapable() const
{
    if (IsIOPortLocation(mLocation))
    {
        return mInputSocketType == 2 || mInputSocketType == 3;
    }
    return mSocketType == SOCKET_XLR && mIsInput && (IsLocalMicInput() || IsQSnakeSocket());
}

namespace
{
} // namespace

// The names must match the engine's objects exactly, missing commas included.
void cSocket::CreatePreampName()
{
    const char* format = nullptr;
    int value = mIndex + 1;
    bool surface = false;
    switch (mLocation)
    {
    case LOC_SURFACE_LOCAL:
        format = "%sSurface Analogue Input, Number %02d";
        value = mNumber + 1;
        surface = true;
        break;
    case LOC_SURFACE_Q_SNAKE:
        format = "%sSurface QSnake Analogue Input, Number %02d";
        surface = true;
        break;
    case LOC_SURFACE_IO_PORT_A:
        format = "%sSurface Port B QSnake Analogue Input, Slot 4, Number %02d";
        surface = true;
        break;
    case LOC_SURFACE_IO_PORT_B:
        format = "%sSurface Port B QSnake Analogue Input, Slot 5 Number %02d";
        surface = true;
        break;
    case LOC_MIXRACK_LOCAL:
        format = "%sReridOdo Analogue Input, Number %02d";
        value = mNumber + 1;
        break;
    case LOC_MIXRACK_Q_SNAKE_12:
        format = "%sReridOdo QSnake Analogue Input, Number %02d";
        break;
    case LOC_MIXRACK_Q_SNAKE_34:
        // Expanders 3/4 go on from the 32 of expanders 1/2.
        format = "%sReridOdo QSnake Analogue Input, Number %02d";
        value = mIndex + 33;
        break;
    case LOC_MIXRACK_IO_PORT_A:
        format = "%sReridOdo Port B QSnake Analogue Input, Slot 1, Number %02d";
        break;
    case LOC_MIXRACK_IO_PORT_B:
        format = "%sReridOdo Port B QSnake Analogue Input, Slot 2 Number %02d";
        break;
    case LOC_MIXRACK_IO_PORT_C:
        format = "%sReridOdo Port B QSnake Analogue Input, Slot 3, Number %02d";
        break;
    default:
        TRACE_ERROR("Didn't set mPreampName");
        return;
    }
    mPreampName = QString::asprintf(format, surface ? cSurfaceDiscovery::GetSurfacePrefix() : cDiscovery::GetRackPrefix(), value);
}

bool cSocket::HasPreamp() const
{
    return mExists && IsPreampCapable();
}

bool cSocket::CouldHavePreamp() const
{
    return mIsInput && (IsLocalMicInput() || IsQSnakeSocket() || IsIOPortLocation(mLocation));
}

bool cSocket::IsQSnakeSocket() const
{
    return mLocation == LOC_SURFACE_Q_SNAKE || mLocation == LOC_MIXRACK_Q_SNAKE_12 ||
           mLocation == LOC_MIXRACK_Q_SNAKE_34 || IsIOPortLocation(mLocation);
}

bool cSocket::virtualInputActive() const
{
    return mLocation == LOC_VIRTUAL_SOUND_CHECK && mRange != nullptr && mRange->inRange(mIndex);
}

cAudioSendPoint* cSocket::GetSendPoint() const
{
    const QList<cAudioSendPoint*>& points = GetSendPoints();
    if (!points.isEmpty())
    {
        return points.first();
    }
    return mPointManager != nullptr ? mPointManager->GetNullSendPoint() : nullptr;
}

cAudioReceivePoint* cSocket::GetReceivePoint() const
{
    const QList<cAudioReceivePoint*>& points = GetReceivePoints();
    if (!points.isEmpty())
    {
        return points.first();
    }
    return mPointManager != nullptr ? mPointManager->GetNullReceivePoint() : nullptr;
}

bool cSocket::Assigned() const
{
    if (mPointManager == nullptr)
    {
        return false;
    }
    if (mIsInput)
    {
        return GetSendPoint()->GetFirstReceivePoint() != mPointManager->GetNullReceivePoint();
    }
    return GetReceivePoint()->GetSendPoint() != mPointManager->GetNullSendPoint();
}

void cSocket::SetInputSocketType(UBYTE type)
{
    if (type != mInputSocketType)
    {
        mInputSocketType = type;
        emit HasPreampChanged();
    }
}

void cSocket::ReceivePointUpdated()
{
    emit SocketAudioChanged();
    emit AssignedChanged(Assigned());
}

void cSocket::SendPointUpdated()
{
    emit SocketAudioChanged();
    emit AssignedChanged(Assigned());
}

void cSocket::SetSocketType(eSocketType type)
{
    if (type == mSocketType)
    {
        return;
    }
    mSocketType = type;
    emit SocketTypeChanged();
    emit HasPreampChanged();
}

void cSocket::QSnakeDeviceChanged(bool present, int cardId)
{
    sSlotCard card{};
    bool fitted = false;
    if (cardId != 0 && !FindSlotCard(cardId, &card))
    {
        TRACE_ERROR("Unrecognised QSnake card ID: 0x%02X", cardId);
    }
    else if (cardId != 0)
    {
        fitted = mIsInput ? card.mInputFitted : card.mOutputFitted;
        if (fitted && !mIsInput)
        {
            fitted = (card.mOutputsPer16 == 0 || mIndex % 16 < card.mOutputsPer16) &&
                     (card.mOutputsBelow == 0 || mIndex < card.mOutputsBelow);
        }
        if (mIsInput ? card.mInputFitted : card.mOutputFitted)
        {
            SetSocketType(card.mType);
            setSlotType(card.mSlot);
        }
    }
    if (!fitted)
    {
        setSlotType(QSnakeEmptySlot);
    }
    setExists(fitted && present);
    setOtherTypeFitted(present && !fitted);
}

void cSocket::setExists(bool exists)
{
    if (exists == mExists)
    {
        return;
    }
    mExists = exists;
    emit ExistsChanged(exists);
    emit HasPreampChanged();
}

void cSocket::setOtherTypeFitted(bool fitted)
{
    if (fitted != mOtherTypeFitted)
    {
        mOtherTypeFitted = fitted;
        emit OtherTypeFittedChanged(fitted);
    }
}

void cSocket::setSlotType(eQSnakeSlotType type)
{
    if (type != mSlotType)
    {
        mSlotType = type;
        emit SlotTypeChanged(type);
    }
}

void cSocket::setSocketOutOfRange(bool outOfRange)
{
    if (outOfRange != mSocketOutOfRange)
    {
        mSocketOutOfRange = outOfRange;
        emit SocketOutOfRangeChanged(outOfRange);
    }
}

void cSocket::setVirtualRecordSendActive(bool active)
{
    if (active != mVirtualRecordSendActive)
    {
        mVirtualRecordSendActive = active;
        emit virtualRecordSendActiveChanged(active);
    }
}
