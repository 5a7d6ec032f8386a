#include "Surface/Core/ChannelSelectorLite.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/PortBPlusManager.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "Surface/Core/ChannelMapperDiscovery.h"
#include "Surface/Core/ProcessingSurfaceVisibilityActuator.h"
#include "Surface/Core/ProcessingSurfaceVisibilityManager.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>
#include <utility>

namespace
{
constexpr UWORD FIRST_METHOD = 0x1000;
constexpr UWORD LAST_METHOD = 0x10DA;
constexpr UWORD REFRESH_METHOD_1 = 0x10D2;
constexpr UWORD REFRESH_METHOD_2 = 0x10D3;
constexpr int NUMBER_OF_BUSES = 64;

// Parameters of the surface's preamp and digital input objects.
constexpr UWORD PREAMP_GAIN = 0x1001;
constexpr UWORD PREAMP_PHANTOM_POWER = 0x1003;
constexpr UWORD PREAMP_PAD = 0x1004;
constexpr UWORD PREAMP_GAIN_CHANGE = 0x1005;
constexpr UWORD DIGITAL_INPUT = 0x1000;
constexpr UWORD AES_CARD_FIRST_PAIR = 0x1001;
constexpr UWORD ATTENUATOR_GAIN_CHANGE = 0x100;

constexpr UBYTE AES_CARD_ONE_PAIR = 29;
constexpr UBYTE AES_CARD_THREE_PAIRS = 31;
constexpr UBYTE FIRST_SURFACE_SLOT_NAME = 4;

// The surface's sockets as the rack numbers them on the surface's network port.
struct sSurfaceSockets
{
    UWORD mFirst;
    UWORD mLast;
    const char* mPreAmpFormat; // null: no analogue preamp
    int mPreAmpOffset;
    const char* mDigitalFormat; // null: no digital input
    int mSlotIndex;             // the I/O slot, or -1
};

const sSurfaceSockets SURFACE_SOCKETS[] = {
    {0, 7, "Surface Analogue Input, Number %02d", 1, nullptr, -1},
    {8, 11, nullptr, 0, "Surface Digital Input, Number %02d", -1},
    {12, 43, "Surface QSnake Analogue Input, Number %02d", -11, "Surface QSnake Digital Input, Number %02d", -1},
    {44, 171, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d", -43,
     "Surface Port B QSnake Digital Input, Slot 4, Number %02d", 0},
    {172, 299, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d", -171,
     "Surface Port B QSnake Digital Input, Slot 5, Number %02d", 1},
};

bool IsSurfaceLocation(cQSnakeStatusManager::eQSnakeLocation location)
{
    return cQSnakeStatusManager::IsSurfaceQSnakeLocation(location);
}
} // namespace

constexpr cChannelSelectorLite::sPreAmpBlocks cChannelSelectorLite::INPUT_BLOCKS;
constexpr cChannelSelectorLite::sPreAmpBlocks cChannelSelectorLite::MIX_BLOCKS;

cChannelSelectorLite::cChannelSelectorLite(const char* name, cSwitchLEDUSBDriver* switchLEDDriver,
                                           cRotaryUSBDriver* rotaryDriver,
                                           cChannelMapperDiscovery* channelMapperDiscovery,
                                           cPreAmpOptionDiscovery* preAmpOptions,
                                           cQSnakeStatusManager* surfacePortStatus, cPortBPlusManager* portBManager)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mChannelMapper(channelMapperDiscovery), mPreAmpOptions(preAmpOptions),
      mSurfacePortStatus(surfacePortStatus), mPortBManager(portBManager),
      mActuator(new cProcessingSurfaceVisibilityActuator(switchLEDDriver, rotaryDriver)),
      mVisibilityManager(new cProcessingSurfaceVisibilityManager(mActuator, channelMapperDiscovery, preAmpOptions)),
      mStoredMessages(NUMBER_OF_PARAMETERS, cTVNetMessage(0))
{
    if (mChannelMapper)
    {
        mInputStereoConfiguration = mChannelMapper->GetInputStereoConfiguration();
        mMixerConfiguration = mChannelMapper->GetMixerConfiguration();
    }
    const cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    const UBYTE instance = rack ? rack->GetChannelSelectorInstanceNumber() : 0;
    mRackPrefix = rack ? rack->GetUnitPrefix() : "";
    char selector[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(selector, sizeof(selector), RACK_SELECTOR_FORMAT, instance + 1);
    std::snprintf(mRackSelectorName, sizeof(mRackSelectorName), "%s%s", mRackPrefix.constData(), selector);
    CreateChannelSelectorAssignments();
}

cChannelSelectorLite::~cChannelSelectorLite()
{
    Unregister();
    delete mVisibilityManager;
    delete mActuator;
}

void cChannelSelectorLite::CreateChannelSelectorAssignments()
{
    for (int method = FIRST_METHOD; method <= LAST_METHOD; ++method)
    {
        QueueLinkCommand(mRackSelectorName, UWORD(method), GetName(), UWORD(method), false, true, true);
    }
}

void cChannelSelectorLite::EntrypointMessage(cTVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method < FIRST_METHOD || method > LAST_METHOD)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    mStoredMessages[method - FIRST_METHOD] = message;
    switch (method)
    {
    case LF_BAND_TYPE_METHOD:
    case HF_BAND_TYPE_METHOD:
        if (message.GetLength() < 1)
        {
            TRACE_ERROR("EQ band type without data");
            break;
        }
        (method == LF_BAND_TYPE_METHOD ? mLFBandType : mHFBandType) = eParametricEQType(message.GetDataBufferUBYTE(0));
        Refresh();
        break;
    case REFRESH_METHOD_1:
    case REFRESH_METHOD_2:
        Refresh();
        break;
    case SELECTED_CHANNEL_METHOD:
        CX5000ChannelSelectSwitchPressed(message);
        break;
    default:
        break;
    }
    InformOtherObjects(message);
}

void cChannelSelectorLite::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod)
{
    if (sourceMethod < FIRST_METHOD || sourceMethod > LAST_METHOD)
    {
        cNetObject::UpdateNewObject(connectionId, handle, method, sourceMethod);
        return;
    }
    const cTVNetMessage& stored = mStoredMessages[sourceMethod - FIRST_METHOD];
    if (stored.GetLength() == 0)
    {
        return;
    }
    cTVNetMessage reply = stored;
    reply.mConnectionId = connectionId;
    reply.mDestination = handle;
    reply.mMethod = method;
    reply.mSource = GetHandle();
    SyscallSendMessage(reply);
}

eAudioChannelType cChannelSelectorLite::ChannelTypeOfStrip(eChannelStripType stripType, UBYTE number)
{
    if (number == NO_SELECTED_NUMBER)
    {
        return AUDIO_CHANNEL_TYPE_NONE;
    }
    switch (stripType)
    {
    case INPUT_CHANNEL:
        return AUDIO_CHANNEL_TYPE_INPUT;
    case MONO_GROUP_CHANNEL:
    case STEREO_GROUP_CHANNEL:
    case MONO_AUX_CHANNEL:
    case STEREO_AUX_CHANNEL:
    case MAIN_CHANNEL:
    case MONO_MATRIX_CHANNEL:
    case STEREO_MATRIX_CHANNEL:
        return AUDIO_CHANNEL_TYPE_MIX;
    case FX_RETURN_CHANNEL:
        return AUDIO_CHANNEL_TYPE_FX_RETURN;
    case MONO_WEDGE_CHANNEL:
    case STEREO_IEM_CHANNEL:
        return AUDIO_CHANNEL_TYPE_PAFL_MONITOR;
    default:
        return AUDIO_CHANNEL_TYPE_NONE;
    }
}

void cChannelSelectorLite::CX5000ChannelSelectSwitchPressed(const cTVNetMessage& message)
{
    if (message.GetLength() < 3)
    {
        TRACE_ERROR("Selected channel message too short: %d bytes", message.GetLength());
        return;
    }
    mSelectedStripType = eChannelStripType(message.GetDataBufferUBYTE(0));
    mSelectedNumber = message.GetDataBufferUBYTE(2);
    mSelectedChannelType = ChannelTypeOfStrip(mSelectedStripType, mSelectedNumber);
    Refresh();
}

void cChannelSelectorLite::SetPermissionCheck(std::function<bool(eUserPermissions)> check)
{
    mVisibilityManager->SetPermissionCheck(std::move(check));
}

void cChannelSelectorLite::Refresh()
{
    mVisibilityManager->UpdateSurfaceControls(mSelectedChannelType, mSelectedStripType, mSelectedNumber, mLFBandType,
                                              mHFBandType);
}

bool cChannelSelectorLite::IsSelectedInput(UBYTE input) const
{
    return mSelectedChannelType == AUDIO_CHANNEL_TYPE_INPUT && mSelectedNumber == input;
}

void cChannelSelectorLite::UpdateInputPreAmp(UBYTE input)
{
    if (IsSelectedInput(input))
    {
        Refresh();
    }
}

void cChannelSelectorLite::NewInputPreAmpOption(UBYTE input)
{
    UpdateInputPreAmp(input);
}

void cChannelSelectorLite::UpdateMixPreAmp()
{
    if (mSelectedChannelType == AUDIO_CHANNEL_TYPE_MIX)
    {
        Refresh();
    }
}

eGigaVNXConnection cChannelSelectorLite::Connection() const
{
    return mChannelMapper ? mChannelMapper->GetFarEndGigaVNXConnection() : GIGAVNX_NOT_CONNECTED;
}

UBYTE cChannelSelectorLite::NumberOfBuses() const
{
    const int buses = mMixerConfiguration.GetNumberOfMixes();
    return UBYTE(buses < NUMBER_OF_BUSES ? buses : NUMBER_OF_BUSES);
}

void cChannelSelectorLite::AssignInput(UBYTE input, bool remove, eGigaVNXConnection connection)
{
    const bool stereo = mInputStereoConfiguration.IsStereo(input / 2);
    CreateReridOdoPreAmpAssignments(AUDIO_CHANNEL_TYPE_INPUT, input, stereo, stereo && input % 2 == 1, remove,
                                    connection, false);
}

void cChannelSelectorLite::AssignBus(UBYTE bus, bool remove, eGigaVNXConnection connection, bool noAttenuator)
{
    const bool stereo = mMixerConfiguration.IsMixChannelStereo(bus);
    CreateReridOdoPreAmpAssignments(AUDIO_CHANNEL_TYPE_MIX, bus, stereo, stereo && bus % 2 == 1, remove, connection,
                                    noAttenuator);
}

void cChannelSelectorLite::LinkInputPreAmp(UBYTE input, eGigaVNXConnection connection, bool remove)
{
    if (!remove && IsSelectedInput(input))
    {
        Refresh();
    }
    AssignInput(input, remove, connection);
}

void cChannelSelectorLite::LinkMixPreAmp(UBYTE bus, eGigaVNXConnection connection, bool remove)
{
    if (!remove)
    {
        UpdateMixPreAmp();
    }
    AssignBus(bus, remove, connection, false);
}

void cChannelSelectorLite::LinkSurfacePreAmps(eGigaVNXConnection connection, bool remove)
{
    if (!mChannelMapper)
    {
        return;
    }
    for (int input = 0; input < cChannelMapperBase::NUMBER_OF_INPUTS; ++input)
    {
        const eAudioSourceType type = mChannelMapper->GetActiveInputChannelSource(UBYTE(input)).mSourceType;
        if (type < SOURCE_GVNX_INPUT || type > SOURCE_IO_MODULE_3_INPUT)
        {
            continue;
        }
        AssignInput(UBYTE(input), remove, connection);
        if (!remove && IsSelectedInput(UBYTE(input)))
        {
            Refresh();
        }
    }
}

void cChannelSelectorLite::CreateInputAssignments(bool remove)
{
    for (int input = 0; input < cChannelMapperBase::NUMBER_OF_INPUTS; ++input)
    {
        AssignInput(UBYTE(input), remove, Connection());
    }
}

void cChannelSelectorLite::CreateExternalInAssignments(bool remove, bool noAttenuator)
{
    for (UBYTE bus = 0; bus < NumberOfBuses(); ++bus)
    {
        AssignBus(bus, remove, Connection(), noAttenuator);
    }
}

// The surface hands the new configurations to the mapper mirror before it calls these.
void cChannelSelectorLite::NewInputStereoConfiguration()
{
    CreateInputAssignments(true);
    if (mChannelMapper)
    {
        mInputStereoConfiguration = mChannelMapper->GetInputStereoConfiguration();
    }
    CreateInputAssignments(false);
}

void cChannelSelectorLite::NewMixerConfiguration()
{
    CreateExternalInAssignments(true, true);
    if (mChannelMapper)
    {
        mMixerConfiguration = mChannelMapper->GetMixerConfiguration();
    }
    CreateExternalInAssignments(false, false);
}

void cChannelSelectorLite::QSnakeDeviceStatusChanging(cQSnakeStatusManager::eQSnakeLocation location)
{
    if (IsSurfaceLocation(location))
    {
        CreateQSnakeAssignments(location, true);
    }
}

void cChannelSelectorLite::QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location)
{
    if (IsSurfaceLocation(location))
    {
        CreateQSnakeAssignments(location, false);
    }
    else
    {
        Refresh();
    }
}

void cChannelSelectorLite::CreateQSnakeAssignments(cQSnakeStatusManager::eQSnakeLocation location, bool remove)
{
    if (!mChannelMapper)
    {
        return;
    }
    for (int input = 0; input < cChannelMapperBase::NUMBER_OF_INPUTS; ++input)
    {
        if (cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(
                location, mChannelMapper->GetActiveInputChannelSource(UBYTE(input))))
        {
            LinkInputPreAmp(UBYTE(input), Connection(), remove);
        }
    }
    for (int bus = 0; bus < NUMBER_OF_BUSES; ++bus)
    {
        if (cQSnakeStatusManager::IsAudioSourcedFromQSnakeLocation(
                location, mChannelMapper->GetExternalAudioSourceFromMixNumber(UBYTE(bus))))
        {
            LinkMixPreAmp(UBYTE(bus), Connection(), remove);
        }
    }
}

void cChannelSelectorLite::CreateReridOdoPreAmpAssignments(eAudioChannelType type, UBYTE number, bool stereo,
                                                           bool right, bool remove, eGigaVNXConnection connection,
                                                           bool noAttenuator)
{
    if (!mChannelMapper)
    {
        return;
    }
    sAudioSource source;
    if (type == AUDIO_CHANNEL_TYPE_INPUT)
    {
        source = mChannelMapper->GetActiveInputChannelSource(number);
    }
    else if (type == AUDIO_CHANNEL_TYPE_MIX)
    {
        source = mChannelMapper->GetExternalAudioSourceFromMixNumber(number);
    }
    else
    {
        TRACE_ERROR("Bad channel type in CreateReridOdoPreAmpAssignments");
        return;
    }
    if (stereo)
    {
        number = UBYTE(number & ~1);
    }
    // Only the rack's network ports reach the surface, and only the one the surface is on.
    const bool onSurface = source.mSourceType == SOURCE_GVNX_INPUT
                               ? connection == GIGAVNX_NOT_CONNECTED || connection == GIGAVNX_PORT_1
                               : source.mSourceType >= SOURCE_IO_MODULE_1_INPUT &&
                                     source.mSourceType <= SOURCE_IO_MODULE_3_INPUT &&
                                     int(source.mSourceType) == int(connection);
    if (!onSurface)
    {
        return;
    }
    UWORD socket = source.mSourceNumber;
    if (type == AUDIO_CHANNEL_TYPE_MIX && right)
    {
        ++socket;
    }
    LinkSurfacePreAmp(type, number, socket, stereo, right, remove, noAttenuator);
}

void cChannelSelectorLite::LinkSurfacePreAmp(eAudioChannelType type, UBYTE number, UWORD socket, bool stereo,
                                             bool right, bool remove, bool noAttenuator)
{
    if (type != AUDIO_CHANNEL_TYPE_INPUT && type != AUDIO_CHANNEL_TYPE_MIX)
    {
        TRACE_ERROR("Bad channel type in CreateReridOdoPreAmpAssignments");
        return;
    }
    const sPreAmpBlocks& blocks = type == AUDIO_CHANNEL_TYPE_INPUT ? INPUT_BLOCKS : MIX_BLOCKS;
    for (const sSurfaceSockets& sockets : SURFACE_SOCKETS)
    {
        if (socket < sockets.mFirst || socket > sockets.mLast)
        {
            continue;
        }
        const int offset = socket - sockets.mFirst;
        if (sockets.mSlotIndex >= 0 && mPortBManager)
        {
            const UBYTE card = mPortBManager->GetCardID(UBYTE(sockets.mSlotIndex));
            if (card >= AES_CARD_ONE_PAIR && card <= AES_CARD_THREE_PAIRS)
            {
                LinkIOPortDigitalInput(UBYTE(sockets.mSlotIndex), UBYTE(offset / 2), remove, blocks.mDigitalInput,
                                       number);
                return;
            }
        }
        if (sockets.mPreAmpFormat)
        {
            char preAmp[sParameterLinkingCommand::PATH_SIZE];
            std::snprintf(preAmp, sizeof(preAmp), sockets.mPreAmpFormat, socket + sockets.mPreAmpOffset);
            LinkAnalogueMicPre(remove, preAmp, stereo && right, blocks, number);
            if (!(stereo && right) && !noAttenuator)
            {
                LinkDigitalAttenuator(remove, preAmp, type, number);
            }
        }
        if (sockets.mDigitalFormat)
        {
            char digital[sParameterLinkingCommand::PATH_SIZE];
            std::snprintf(digital, sizeof(digital), sockets.mDigitalFormat, offset / 2 + 1);
            LinkDigitalInput(remove, digital, UWORD(blocks.mDigitalInput + number), DIGITAL_INPUT);
        }
        return;
    }
}

void cChannelSelectorLite::LinkAnalogueMicPre(bool remove, const char* preAmp, bool right, const sPreAmpBlocks& blocks,
                                              UBYTE number)
{
    const UWORD links[][2] = {{UWORD(blocks.mGain + number), PREAMP_GAIN},
                              {UWORD(blocks.mPhantomPower + number), PREAMP_PHANTOM_POWER},
                              {UWORD(blocks.mPad + number), PREAMP_PAD}};
    for (const UWORD* link : links)
    {
        if (right)
        {
            // The right preamp of a stereo pair follows the left channel's settings.
            QueueLinkCommand(mRackSelectorName, link[0], preAmp, link[1], remove, false, false);
        }
        else
        {
            QueueLinkCommand(preAmp, link[1], mRackSelectorName, link[0], remove, true, true);
        }
    }
}

void cChannelSelectorLite::LinkDigitalAttenuator(bool remove, const char* preAmp, eAudioChannelType type, UBYTE number)
{
    char attenuator[sParameterLinkingCommand::PATH_SIZE];
    if (type == AUDIO_CHANNEL_TYPE_INPUT)
    {
        std::snprintf(attenuator, sizeof(attenuator), "%sDigital Attenuator Input Channel %02d",
                      mRackPrefix.constData(), number + 1);
    }
    else if (type == AUDIO_CHANNEL_TYPE_MIX)
    {
        const eChannelStripType stripType = mMixerConfiguration.GetChannelStripTypeFromMixNumber(number);
        switch (stripType)
        {
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL:
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL:
        case MAIN_CHANNEL:
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL:
            break;
        case NO_CHANNEL:
        case MONO_PAFL_CHANNEL:
        case STEREO_PAFL_CHANNEL:
            return;
        default:
            TRACE_ERROR("Invalid Channel strip type: %d,  ChannelNumber: %d", int(stripType), int(number));
            return;
        }
        std::snprintf(attenuator, sizeof(attenuator), "%sDigital Attenuator, %s Channel %02d %s",
                      mRackPrefix.constData(), mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(number),
                      mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(number) + 1,
                      mMixerConfiguration.GetChannelStripStereoSideNameFromMixNumber(number));
    }
    else
    {
        TRACE_ERROR("Invalid Channel type: %d", int(type));
        return;
    }
    QueueLinkCommand(preAmp, PREAMP_GAIN_CHANGE, attenuator, ATTENUATOR_GAIN_CHANGE, remove, false, false);
}

void cChannelSelectorLite::LinkDigitalInput(bool remove, const char* object, UWORD selectorParameter,
                                            UWORD objectParameter)
{
    QueueLinkCommand(object, objectParameter, mRackSelectorName, selectorParameter, remove, true, true);
}

void cChannelSelectorLite::LinkIOPortDigitalInput(UBYTE slotIndex, UBYTE pair, bool remove, UWORD digitalBase,
                                                  UBYTE number)
{
    // Card 29 carries one pair, 30 two and 31 three.
    const UBYTE card = mPortBManager->GetCardID(slotIndex);
    if (pair > card - AES_CARD_ONE_PAIR)
    {
        return;
    }
    char cardName[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(cardName, sizeof(cardName), "Port B Plus AES Option Card, %02d", slotIndex + FIRST_SURFACE_SLOT_NAME);
    LinkDigitalInput(remove, cardName, UWORD(digitalBase + number), UWORD(AES_CARD_FIRST_PAIR + pair));
}
