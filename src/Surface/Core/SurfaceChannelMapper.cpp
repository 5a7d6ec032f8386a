#include "Surface/Core/SurfaceChannelMapper.h"

#include "ReridOdo/Core/CoeffLookup.h"
#include "TVNet/Core/Trace.h"

#include <QMutexLocker>

namespace
{
constexpr UWORD CHANNEL_MAP_PORT_SHIFT = 11;
constexpr UWORD CHANNEL_MAP_VALID = 0x8000;

// Network channels of the stream from the rack that feed the surface's outputs.
constexpr UWORD LOCAL_OUTPUTS_NETWORK_CHANNEL = 0;
constexpr UWORD DIGITAL_OUTPUTS_NETWORK_CHANNEL = 8;
constexpr UWORD HEADPHONE_OUTPUTS_NETWORK_CHANNEL = 14;
constexpr UWORD QSNAKE_OUTPUTS_NETWORK_CHANNEL = 16;
constexpr UWORD IO_MODULE_1_OUTPUTS_NETWORK_CHANNEL = 48;
constexpr UWORD IO_MODULE_2_OUTPUTS_NETWORK_CHANNEL = 176;
constexpr UWORD USB_RECORD_OUTPUTS_NETWORK_CHANNEL = 304;
constexpr UWORD NUMBER_OF_LOCAL_OUTPUTS = 8;
constexpr UWORD NUMBER_OF_DIGITAL_OUTPUTS = 6;

// Slots of the network port towards the rack.
constexpr UWORD GVNX_SLOT_ANALOGUE_INPUTS = 0;
constexpr UWORD GVNX_SLOT_DIGITAL_INPUTS = 8;
constexpr UWORD GVNX_SLOT_QSNAKE_INPUTS = 12;
constexpr UWORD GVNX_SLOT_IO_MODULE_1_INPUTS = 44;
constexpr UWORD GVNX_SLOT_IO_MODULE_2_INPUTS = 172;
constexpr UWORD GVNX_SLOT_USB_PLAYBACK_INPUTS = 300;

// No coefficient of its own: the slot runs at unity.
constexpr UWORD UNITY_COEFF_INDEX = 0;
constexpr UWORD INVERTED_COEFF_INDEX = 1;
constexpr int NO_POLARITY = -1;
constexpr UWORD START_OF_IO_MODULE_2_COEFFS =
    cSurfaceChannelMapper::START_OF_PORT_B_QSNAKE_COEFFS + 2 * cSurfaceChannelMapper::PORT_B_INPUTS_PER_SLOT;
} // namespace

cSurfaceChannelMapper::cSurfaceChannelMapper(cNonVolatileStorageManager& storage)
    : mOutputPolarity(cSurfaceOutputPolarity::OBJECT_NAME, storage, this)
{
    InitialiseChannelMap();
    InitialiseCoeffRAM();
    ConfigureFixedRouting();
}

void cSurfaceChannelMapper::InitialiseChannelMap()
{
    int index = 0;
    for (const sPortRegion& definition : mSequenceRAMDefinition)
    {
        for (UWORD channel = 0; channel < definition.mSize; ++channel, ++index)
        {
            if (index >= CHANNEL_MAP_SIZE)
            {
                TRACE_ERROR("ChannelMap size exceeded!");
                continue;
            }
            mChannelMap[index] = UWORD(CHANNEL_MAP_VALID + (definition.mPort << CHANNEL_MAP_PORT_SHIFT) + channel);
        }
    }
    for (; index < CHANNEL_MAP_SIZE; ++index)
    {
        mChannelMap[index] = 0;
    }
}

void cSurfaceChannelMapper::InitialiseCoeffRAM()
{
    QMutexLocker lock(&mCoeffRAMMutex);
    for (sCoeff& coeff : mCoeffRAM)
    {
        coeff.mCoeff = UNITY_COEFF;
        coeff.mDirty = 1;
    }
    mCoeffRAM[INVERTED_COEFF_INDEX].mCoeff = NEGATIVE_UNITY_COEFF;
    mCoeffRAMDirty = true;
}

UWORD cSurfaceChannelMapper::GetChannelMapIndex(int port) const
{
    UWORD index = 0;
    for (const sPortRegion& definition : mSequenceRAMDefinition)
    {
        if (definition.mPort == port)
        {
            return index;
        }
        index = UWORD(index + definition.mSize);
    }
    TRACE_ERROR("ChannelMapperPort- %d, Not found!", port);
    return index;
}

void cSurfaceChannelMapper::RouteSlot(UWORD index, eChannelMapperPorts sourcePort, UWORD sourceChannel,
                                      UWORD coeffIndex, bool inverted)
{
    sSequenceRAMSlot& slot = mSequenceRAM[index];
    slot.mSourcePort = UBYTE(sourcePort);
    slot.mSourceChannel = sourceChannel;
    slot.mCoeffIndex = coeffIndex;
    slot.mPolarity = inverted ? 1 : 0;
    slot.mMute = 0;
    slot.mDirty = 1;
    mSequenceRAMDirty = true;
}

void cSurfaceChannelMapper::ConfigureFixedRouting()
{
    ConfigureLocalOutputs();
    ConfigureHeadphoneOutputs();
    ConfigureQSnakeOutputs();
    ConfigureIOModuleOutputs();
    ConfigureUSBRecordOutputs();
    ConfigureGVNXOutputs();
}

void cSurfaceChannelMapper::ConfigureOutputs(eChannelMapperPorts port, UWORD count, UWORD firstNetworkChannel,
                                             int polarityGroup)
{
    const UWORD first = GetChannelMapIndex(port);
    for (UWORD output = 0; output < count; ++output)
    {
        const bool inverted = polarityGroup != NO_POLARITY && mOutputPolarity.GetPolarity(polarityGroup, output);
        RouteSlot(UWORD(first + output), PORT_GVNX, UWORD(firstNetworkChannel + output),
                  inverted ? INVERTED_COEFF_INDEX : UNITY_COEFF_INDEX, inverted);
    }
}

void cSurfaceChannelMapper::ConfigureLocalOutputs()
{
    ConfigureOutputs(PORT_DIGITAL_INS_ANALOGUE_OUTS, NUMBER_OF_LOCAL_OUTPUTS, LOCAL_OUTPUTS_NETWORK_CHANNEL,
                     cSurfaceOutputPolarity::GROUP_SURFACE);
    ConfigureOutputs(PORT_ANALOGUE_INS_DIGITAL_OUTS, NUMBER_OF_DIGITAL_OUTPUTS, DIGITAL_OUTPUTS_NETWORK_CHANNEL,
                     NO_POLARITY);
}

void cSurfaceChannelMapper::ConfigureHeadphoneOutputs()
{
    ConfigureOutputs(PORT_HEADPHONE_OUTS, SIZE_OF_HEADPHONE_OUTS, HEADPHONE_OUTPUTS_NETWORK_CHANNEL, NO_POLARITY);
}

void cSurfaceChannelMapper::ConfigureQSnakeOutputs()
{
    ConfigureOutputs(PORT_QSNAKE, SIZE_OF_QSNAKE_PORT, QSNAKE_OUTPUTS_NETWORK_CHANNEL,
                     cSurfaceOutputPolarity::GROUP_QSNAKE);
}

void cSurfaceChannelMapper::ConfigureIOModuleOutputs()
{
    ConfigureOutputs(PORT_IO_MODULE_1, SIZE_OF_IO_MODULE_PORT, IO_MODULE_1_OUTPUTS_NETWORK_CHANNEL,
                     cSurfaceOutputPolarity::GROUP_PORT_B_FIRST);
    ConfigureOutputs(PORT_IO_MODULE_2, SIZE_OF_IO_MODULE_PORT, IO_MODULE_2_OUTPUTS_NETWORK_CHANNEL,
                     cSurfaceOutputPolarity::GROUP_PORT_B_FIRST + 1);
}

void cSurfaceChannelMapper::ConfigureUSBRecordOutputs()
{
    ConfigureOutputs(PORT_USB_AUDIO, SIZE_OF_USB_AUDIO_PORT, USB_RECORD_OUTPUTS_NETWORK_CHANNEL, NO_POLARITY);
}

bool cSurfaceChannelMapper::RouteToGVNX(UWORD firstSlot, const sInputRange& inputs, UWORD firstCoeff)
{
    const UWORD first = UWORD(GetChannelMapIndex(PORT_GVNX) + firstSlot);
    for (UWORD i = 0; i < inputs.mCount; ++i)
    {
        const int index = first + i;
        if (index >= SEQUENCE_RAM_SIZE)
        {
            TRACE_ERROR("ChannelMapIndex out of range: ChannelMapIndex: %d,  i: %d, == %d > %d", first, i, index,
                        SEQUENCE_RAM_SIZE);
            return false;
        }
        // Inputs with a trim of their own take a coefficient pair each.
        const UWORD coeff = firstCoeff == UNITY_COEFF_INDEX ? UNITY_COEFF_INDEX : UWORD(firstCoeff + 2 * i);
        RouteSlot(UWORD(index), inputs.mPort, i, coeff, false);
    }
    return true;
}

void cSurfaceChannelMapper::ConfigureGVNXOutputs()
{
    RouteToGVNX(GVNX_SLOT_ANALOGUE_INPUTS, SURFACE_ANALOGUE_INPUTS, START_OF_LOCAL_INPUT_COEFFS) &&
        RouteToGVNX(GVNX_SLOT_DIGITAL_INPUTS, SURFACE_DIGITAL_INPUTS, UNITY_COEFF_INDEX) &&
        RouteToGVNX(GVNX_SLOT_QSNAKE_INPUTS, QSNAKE_INPUTS, START_OF_QSNAKE_COEFFS) &&
        RouteToGVNX(GVNX_SLOT_IO_MODULE_1_INPUTS, IO_MODULE_1_INPUTS, START_OF_PORT_B_QSNAKE_COEFFS) &&
        RouteToGVNX(GVNX_SLOT_IO_MODULE_2_INPUTS, IO_MODULE_2_INPUTS, START_OF_IO_MODULE_2_COEFFS) &&
        RouteToGVNX(GVNX_SLOT_USB_PLAYBACK_INPUTS, USB_PLAYBACK_INPUTS, UNITY_COEFF_INDEX);
}

void cSurfaceChannelMapper::ApplyPolarity(UWORD index, bool inverted)
{
    sSequenceRAMSlot& slot = mSequenceRAM[index];
    slot.mPolarity = inverted ? 1 : 0;
    slot.mCoeffIndex = inverted ? INVERTED_COEFF_INDEX : UNITY_COEFF_INDEX;
    slot.mDirty = 1;
    mSequenceRAMDirty = true;
}

void cSurfaceChannelMapper::NewSurfaceOutputPolarity(UBYTE output)
{
    if (output >= cSurfaceOutputPolarity::NUMBER_OF_SURFACE_OUTPUTS)
    {
        TRACE_ERROR("Surface output %d out of range", output);
        return;
    }
    // The surface outputs run on from the local outputs into the digital and
    // headphone outputs.
    ApplyPolarity(UWORD(GetChannelMapIndex(PORT_DIGITAL_INS_ANALOGUE_OUTS) + output),
                  mOutputPolarity.GetSurfaceOutputPolarity(output));
}

void cSurfaceChannelMapper::NewSurfaceQSnakePolarity(UBYTE output)
{
    if (output >= cSurfaceOutputPolarity::NUMBER_OF_QSNAKE_OUTPUTS)
    {
        TRACE_ERROR("QSnake output %d out of range", output);
        return;
    }
    ApplyPolarity(UWORD(GetChannelMapIndex(PORT_QSNAKE) + output), mOutputPolarity.GetSurfaceQSnakePolarity(output));
}

void cSurfaceChannelMapper::NewSurfaceQSnakePortBPolarity(UBYTE slot, UBYTE output)
{
    if (slot >= cSurfaceOutputPolarity::NUMBER_OF_PORT_B_SLOTS)
    {
        TRACE_ERROR("Unhandled Port B Slot Index %d", slot);
        return;
    }
    if (output >= cSurfaceOutputPolarity::NUMBER_OF_PORT_B_OUTPUTS)
    {
        TRACE_ERROR("Port B output %d out of range", output);
        return;
    }
    const eChannelMapperPorts port = slot == 0 ? PORT_IO_MODULE_1 : PORT_IO_MODULE_2;
    ApplyPolarity(UWORD(GetChannelMapIndex(port) + output), mOutputPolarity.GetQSnakePortBPolarity(slot, output));
}

void cSurfaceChannelMapper::SetCoeffPair(UWORD first, GAIN gain)
{
    QMutexLocker lock(&mCoeffRAMMutex);
    const SLONG coeff = SLONG(COEFF_LOOKUP.GetCoeffS4d27(gain));
    if (mCoeffRAM[first].mCoeff == coeff)
    {
        return;
    }
    mCoeffRAM[first].mCoeff = coeff;
    mCoeffRAM[first + 1].mCoeff = -coeff;
    mCoeffRAM[first].mDirty = 1;
    mCoeffRAM[first + 1].mDirty = 1;
    mCoeffRAMDirty = true;
}

void cSurfaceChannelMapper::SetSurfaceInputGain(UBYTE input, GAIN gain)
{
    if (input >= NUMBER_OF_SURFACE_INPUTS)
    {
        TRACE_ERROR("Surface input %d out of range", input);
        return;
    }
    QMutexLocker lock(&mCoeffRAMMutex);
    if (mScenePreview)
    {
        return;
    }
    mSurfaceInputGain[input] = gain;
    SetCoeffPair(UWORD(START_OF_LOCAL_INPUT_COEFFS + 2 * input), gain);
}

void cSurfaceChannelMapper::SetQSnakeInputGain(UBYTE input, GAIN gain, bool portB)
{
    if (input >= (portB ? NUMBER_OF_PORT_B_INPUTS : NUMBER_OF_QSNAKE_INPUTS))
    {
        TRACE_ERROR("QSnake input %d out of range", input);
        return;
    }
    QMutexLocker lock(&mCoeffRAMMutex);
    if (mScenePreview)
    {
        return;
    }
    StoreQSnakeInputGain(input, gain, portB);
}

void cSurfaceChannelMapper::StoreQSnakeInputGain(int input, GAIN gain, bool portB)
{
    (portB ? mPortBInputGain : mQSnakeInputGain)[input] = gain;
    const UWORD start = portB ? START_OF_PORT_B_QSNAKE_COEFFS : START_OF_QSNAKE_COEFFS;
    SetCoeffPair(UWORD(start + 2 * input), gain);
}

void cSurfaceChannelMapper::QSnakeDeviceStatusChanged(eQSnakeLocation location, sQSnakeDeviceStatus& status)
{
    bool portB = true;
    int inputs = PORT_B_INPUTS_PER_SLOT;
    int firstInput = 0;
    switch (location)
    {
    case cQSnakeStatusManager::SURFACE_QSNAKE:
        portB = false;
        inputs = NUMBER_OF_QSNAKE_INPUTS;
        break;
    case cQSnakeStatusManager::SURFACE_PORTB_1:
        break;
    case cQSnakeStatusManager::SURFACE_PORTB_2:
        // The second slot's inputs follow the first slot's, as the trims and
        // the network-port routing have them.
        firstInput = PORT_B_INPUTS_PER_SLOT;
        break;
    default:
        TRACE_ERROR("Unhandled QSnakeLocation %d", location);
        return;
    }

    const auto type = cQSnakeStatusManager::eAudioRackProductType(status.mProductType);
    const int cards = cQSnakeStatusManager::GetNumberOfCards(type);
    const int inputsPerCard = cQSnakeStatusManager::GetNumberOfInputsPerCard(type);
    QMutexLocker lock(&mCoeffRAMMutex);
    for (int card = 0; card < cards && card < sQSnakeDeviceStatus::MAX_CARDS; ++card)
    {
        if (cQSnakeStatusManager::CardHasDigitalAssistance(status.mCardID[card]))
        {
            continue;
        }
        for (int j = 0; j < inputsPerCard; ++j)
        {
            const int input = (card * inputsPerCard + j + status.mInputOffset) % 256;
            // The offset comes from the device: it must not reach another port's trims.
            if (input >= inputs)
            {
                TRACE_ERROR("QSnake input %d out of range", input);
                continue;
            }
            StoreQSnakeInputGain(firstInput + input, 0, portB);
        }
    }
}

void cSurfaceChannelMapper::SetHardwareOffline(bool offline)
{
    QMutexLocker lock(&mCoeffRAMMutex);
    mScenePreview = offline;
}

bool cSurfaceChannelMapper::GetHardwareOffline() const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    return mScenePreview;
}

GAIN cSurfaceChannelMapper::GetSurfaceInputGain(UBYTE input) const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    return input < NUMBER_OF_SURFACE_INPUTS ? mSurfaceInputGain[input] : 0;
}

GAIN cSurfaceChannelMapper::GetQSnakeInputGain(UBYTE input, bool portB) const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    if (input >= (portB ? NUMBER_OF_PORT_B_INPUTS : NUMBER_OF_QSNAKE_INPUTS))
    {
        return 0;
    }
    return (portB ? mPortBInputGain : mQSnakeInputGain)[input];
}

cSurfaceChannelMapper::sCoeff cSurfaceChannelMapper::GetCoeff(int index) const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    return mCoeffRAM[index];
}

bool cSurfaceChannelMapper::GetCoeffRAMDirty() const
{
    QMutexLocker lock(&mCoeffRAMMutex);
    return mCoeffRAMDirty;
}

void cSurfaceChannelMapper::CleanCoeffRAM()
{
    QMutexLocker lock(&mCoeffRAMMutex);
    if (!mCoeffRAMDirty)
    {
        return;
    }
    for (sCoeff& coeff : mCoeffRAM)
    {
        coeff.mDirty = 0;
    }
    mCoeffRAMDirty = false;
}

void cSurfaceChannelMapper::CleanSequenceRAM()
{
    if (!mSequenceRAMDirty)
    {
        return;
    }
    for (sSequenceRAMSlot& slot : mSequenceRAM)
    {
        slot.mDirty = 0;
    }
    mSequenceRAMDirty = false;
}
