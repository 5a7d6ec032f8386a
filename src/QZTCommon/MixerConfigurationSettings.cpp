#include "QZTCommon/MixerConfigurationSettings.h"

#include "AES-Standards/Convert.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

#include <QByteArray>
#include <QIODevice>

namespace
{
struct sMixBlock
{
    eChannelStripType mType;
    int mBuses;
};

constexpr int NUMBER_OF_BLOCKS = 10;
constexpr int FILE_BODY_LENGTH = 12;

bool IsStereoType(eChannelStripType type)
{
    return type == STEREO_GROUP_CHANNEL || type == STEREO_AUX_CHANNEL || type == STEREO_FX_SEND_CHANNEL ||
           type == STEREO_MATRIX_CHANNEL || type == STEREO_IEM_CHANNEL;
}

bool IsMonoType(eChannelStripType type)
{
    return type == MONO_GROUP_CHANNEL || type == MONO_AUX_CHANNEL || type == MONO_FX_SEND_CHANNEL ||
           type == MONO_MATRIX_CHANNEL || type == MONO_WEDGE_CHANNEL;
}

// The count field of a type that has one of its own; -1 for every other type
// (mains are counted by the main mix mode).
int GetCountField(const sMixerConfigurationSettings& settings, eChannelStripType type)
{
    switch (type)
    {
    case MONO_GROUP_CHANNEL:
        return settings.mNumberOfMonoGroups;
    case STEREO_GROUP_CHANNEL:
        return settings.mNumberOfStereoGroups;
    case MONO_AUX_CHANNEL:
        return settings.mNumberOfMonoAuxes;
    case STEREO_AUX_CHANNEL:
        return settings.mNumberOfStereoAuxes;
    case MONO_FX_SEND_CHANNEL:
        return settings.mNumberOfMonoFXSends;
    case STEREO_FX_SEND_CHANNEL:
        return settings.mNumberOfStereoFXSends;
    case MONO_MATRIX_CHANNEL:
        return settings.mNumberOfMonoMatrices;
    case STEREO_MATRIX_CHANNEL:
        return settings.mNumberOfStereoMatrices;
    case STEREO_PAFL_CHANNEL:
        return settings.mNumberOfPAFL;
    default:
        return -1;
    }
}

// The blocks in bus order; the mains' size is asked once, so an invalid mode
// is reported once per walk.
void GetMixBlocks(const sMixerConfigurationSettings& settings, sMixBlock (&blocks)[NUMBER_OF_BLOCKS])
{
    blocks[0] = {MONO_GROUP_CHANNEL, settings.mNumberOfMonoGroups};
    blocks[1] = {STEREO_GROUP_CHANNEL, 2 * settings.mNumberOfStereoGroups};
    blocks[2] = {MONO_FX_SEND_CHANNEL, settings.mNumberOfMonoFXSends};
    blocks[3] = {MONO_AUX_CHANNEL, settings.mNumberOfMonoAuxes};
    blocks[4] = {STEREO_FX_SEND_CHANNEL, 2 * settings.mNumberOfStereoFXSends};
    blocks[5] = {STEREO_AUX_CHANNEL, 2 * settings.mNumberOfStereoAuxes};
    blocks[6] = {MAIN_CHANNEL, settings.GetNumberOfMainMixChannels()};
    blocks[7] = {STEREO_PAFL_CHANNEL, 2 * settings.mNumberOfPAFL};
    blocks[8] = {MONO_MATRIX_CHANNEL, settings.mNumberOfMonoMatrices};
    blocks[9] = {STEREO_MATRIX_CHANNEL, 2 * settings.mNumberOfStereoMatrices};
}
} // namespace

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels() const
{
    return GetNumberOfMainMixChannels(mMainMixMode);
}

UBYTE sMixerConfigurationSettings::GetNumberOfMainMixChannels(eMainMixMode mode)
{
    switch (mode)
    {
    case MAIN_MIX_MODE_NONE:
        return 0;
    case MAIN_MIX_MODE_LR:
        return 2;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
        return 4;
    case MAIN_MIX_MODE_5P1:
        return 6;
    }
    TRACE_ERROR("Unknown Main Mix Mode: %d", mode);
    return 0;
}

UBYTE sMixerConfigurationSettings::GetNumberOfActiveMainMixChannels() const
{
    switch (mMainMixMode)
    {
    case MAIN_MIX_MODE_NONE:
        return 0;
    case MAIN_MIX_MODE_LR:
        return 2;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
    case MAIN_MIX_MODE_LCR_PLUS:
        return 3;
    case MAIN_MIX_MODE_5P1:
        return 6;
    }
    TRACE_ERROR("Unknown Main Mix Mode: %d", mMainMixMode);
    return 0;
}

UWORD sMixerConfigurationSettings::GetNumberOfMixes() const
{
    sMixBlock blocks[NUMBER_OF_BLOCKS];
    GetMixBlocks(*this, blocks);
    int total = 0;
    for (const sMixBlock& block : blocks)
    {
        total += block.mBuses;
    }
    return UWORD(total);
}

UBYTE sMixerConfigurationSettings::GetNumberOfChannels(eChannelStripType type) const
{
    const int count = GetCountField(*this, type);
    if (count >= 0)
    {
        return UBYTE(count);
    }
    if (type == MAIN_CHANNEL)
    {
        return GetNumberOfActiveMainMixChannels();
    }
    if (type != MONO_WEDGE_CHANNEL && type != STEREO_IEM_CHANNEL)
    {
        TRACE_ERROR("Not Valid Function for this type of channel: %d", type);
    }
    return 255;
}

bool sMixerConfigurationSettings::IsMainChannelStripNumberValid(UBYTE number) const
{
    if (number >= GetNumberOfActiveMainMixChannels())
    {
        return false;
    }
    return !(mMainsStereo && (number == 1 || number == 5));
}

bool sMixerConfigurationSettings::IsValid() const
{
    return mNumberOfMonoFXSends + mNumberOfStereoFXSends <= MAXIMUM_NUMBER_OF_FX_SENDS &&
           GetNumberOfMixes() <= MAXIMUM_NUMBER_OF_MIXES;
}

bool sMixerConfigurationSettings::DoesMixChannelExist(eChannelStripType type, UBYTE number) const
{
    if (type == NO_CHANNEL || type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        return false;
    }
    if (type == MAIN_CHANNEL)
    {
        return number < GetNumberOfActiveMainMixChannels();
    }
    const int count = GetCountField(*this, type);
    if (count < 0 || type == STEREO_PAFL_CHANNEL)
    {
        TRACE_ERROR("Checking Mix exists for unhandled type %d:%d", type, number);
        return false;
    }
    return number < count;
}

bool sMixerConfigurationSettings::DoesMixChannelExist(sChannelStripKey key) const
{
    return DoesMixChannelExist(key.mChannelStripType, key.mChannelStripTypeNumber);
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const
{
    if (type == MONO_PAFL_CHANNEL)
    {
        TRACE_ERROR("MONO_PAFL_CHANNEL - doesn't currently exist");
        return 255;
    }
    if (type == MONO_WEDGE_CHANNEL || type == STEREO_IEM_CHANNEL)
    {
        return 255;
    }
    // Mains are limited by the buses of the mode, so the inactive fourth main
    // bus of some modes still has a number.
    const int count = type == MAIN_CHANNEL ? GetNumberOfMainMixChannels() : GetCountField(*this, type);
    if (count < 0)
    {
        TRACE_ERROR("Not Valid Function for this type of channel: %d:%d", type, number);
        return 255;
    }
    if (number >= count)
    {
        return 255;
    }
    return UBYTE(GetBusOfStrip(type, number));
}

UBYTE sMixerConfigurationSettings::GetNumberOfMixChannel(sChannelStripKey key) const
{
    return GetNumberOfMixChannel(key.mChannelStripType, key.mChannelStripTypeNumber);
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(eChannelStripType type, UBYTE number) const
{
    if (type != MAIN_CHANNEL && (GetCountField(*this, type) < 0 || type == STEREO_PAFL_CHANNEL))
    {
        TRACE_ERROR("Asked for a bus for an invalid channel strip type: %d:%d", type, number);
        return 0;
    }
    const bool exists =
        type == MAIN_CHANNEL ? number < GetNumberOfMainMixChannels() : DoesMixChannelExist(type, number);
    if (!exists)
    {
        TRACE_ERROR("Asking for the Bus for a channel that doesn't exist. ChannelStripType: %d "
                    "ChannelStripTypeNumber: %d",
                    type, number);
        return 0;
    }
    return UBYTE(GetBusOfStrip(type, number));
}

UBYTE sMixerConfigurationSettings::GetBusNumberForMix(sChannelStripKey key) const
{
    return GetBusNumberForMix(key.mChannelStripType, key.mChannelStripTypeNumber);
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeFromMixNumber(UBYTE mix) const
{
    const eChannelStripType type = FindMixPosition(mix).mType;
    return type == STEREO_PAFL_CHANNEL ? NO_CHANNEL : type;
}

eChannelStripType sMixerConfigurationSettings::GetChannelStripTypeIncPAFLFromMixNumber(UBYTE mix) const
{
    return FindMixPosition(mix).mType;
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const
{
    const sMixPosition position = FindMixPosition(mix);
    return position.mType == STEREO_PAFL_CHANNEL ? 0 : GetStripNumber(position);
}

UBYTE sMixerConfigurationSettings::GetChannelStripTypeNumberIncPAFLFromMixNumber(UBYTE mix) const
{
    return GetStripNumber(FindMixPosition(mix));
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromMixNumber(UBYTE mix) const
{
    const sMixPosition position = FindMixPosition(mix);
    if (position.mType == STEREO_PAFL_CHANNEL)
    {
        return sChannelStripKey(NO_CHANNEL, 0);
    }
    return sChannelStripKey(position.mType, GetStripNumber(position));
}

bool sMixerConfigurationSettings::IsMixChannelStereo(UBYTE mix) const
{
    const sMixPosition position = FindMixPosition(mix);
    if (position.mType == MAIN_CHANNEL)
    {
        return IsStereoMainPosition(position.mPosition);
    }
    return IsStereoType(position.mType);
}

bool sMixerConfigurationSettings::IsMixChannelStereoLHS(UBYTE mix) const
{
    const sMixPosition position = FindMixPosition(mix);
    if (position.mType == MAIN_CHANNEL)
    {
        return IsStereoMainPosition(position.mPosition) && position.mPosition % 2 == 0;
    }
    return IsStereoType(position.mType) && mix % 2 == 0;
}

const char* sMixerConfigurationSettings::GetChannelStripTypeNameFromMixNumber(UBYTE mix) const
{
    const char* name = GetMixBusTypeName(GetChannelStripTypeFromMixNumber(mix));
    if (name == nullptr)
    {
        TRACE_ERROR("MixChannel = %d Not found!", mix);
    }
    return name;
}

const char* sMixerConfigurationSettings::GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const
{
    const sMixPosition position = FindMixPosition(mix);
    if (IsMonoType(position.mType))
    {
        return "";
    }
    if (IsStereoType(position.mType))
    {
        return mix % 2 == 0 ? "Left" : "Right";
    }
    if (position.mType == MAIN_CHANNEL)
    {
        if (!IsStereoMainPosition(position.mPosition))
        {
            return "";
        }
        return position.mPosition % 2 == 0 ? "Left" : "Right";
    }
    return nullptr;
}

UBYTE sMixerConfigurationSettings::GetFXNumberFromChannelStripKey(sChannelStripKey key) const
{
    if (key.mChannelStripType == MONO_FX_SEND_CHANNEL)
    {
        return key.mChannelStripTypeNumber;
    }
    if (key.mChannelStripType == STEREO_FX_SEND_CHANNEL)
    {
        return UBYTE(mNumberOfMonoFXSends + key.mChannelStripTypeNumber);
    }
    TRACE_ERROR("Asking for FX Number for a channel that isn't FX Send: %d:%d", key.mChannelStripType,
                key.mChannelStripTypeNumber);
    return 0;
}

sChannelStripKey sMixerConfigurationSettings::GetChannelStripKeyFromFXNumber(UBYTE fx) const
{
    if (fx < mNumberOfMonoFXSends)
    {
        return sChannelStripKey(MONO_FX_SEND_CHANNEL, fx);
    }
    if (fx < mNumberOfMonoFXSends + mNumberOfStereoFXSends)
    {
        return sChannelStripKey(STEREO_FX_SEND_CHANNEL, UBYTE(fx - mNumberOfMonoFXSends));
    }
    return sChannelStripKey(NO_CHANNEL, 0);
}

bool sMixerConfigurationSettings::operator==(const sMixerConfigurationSettings& other) const
{
    return mNumberOfMonoGroups == other.mNumberOfMonoGroups && mNumberOfStereoGroups == other.mNumberOfStereoGroups &&
           mNumberOfMonoFXSends == other.mNumberOfMonoFXSends &&
           mNumberOfStereoFXSends == other.mNumberOfStereoFXSends && mNumberOfMonoAuxes == other.mNumberOfMonoAuxes &&
           mNumberOfStereoAuxes == other.mNumberOfStereoAuxes && mMainMixMode == other.mMainMixMode &&
           mMainsStereo == other.mMainsStereo && mNumberOfStereoMatrices == other.mNumberOfStereoMatrices &&
           mNumberOfMonoMatrices == other.mNumberOfMonoMatrices && mNumberOfPAFL == other.mNumberOfPAFL;
}

UWORD sMixerConfigurationSettings::PackTVNetMessage(cTVNetMessage& message, UWORD offset) const
{
    const UBYTE bytes[MESSAGE_LENGTH] = {
        mNumberOfMonoGroups, mNumberOfStereoGroups,     mNumberOfMonoFXSends,  mNumberOfStereoFXSends,
        mNumberOfMonoAuxes,  mNumberOfStereoAuxes,      mNumberOfMonoMatrices, mNumberOfStereoMatrices,
        mMainMixMode,        BoolToUBYTE(mMainsStereo), mNumberOfPAFL};
    for (int i = 0; i < MESSAGE_LENGTH; ++i)
    {
        message.SetDataBufferUBYTE(bytes[i], offset + i);
    }
    return UWORD(offset + MESSAGE_LENGTH);
}

UWORD sMixerConfigurationSettings::UnpackTVNetMessage(const cTVNetMessage& message, UWORD offset)
{
    mNumberOfMonoGroups = message.GetDataBufferUBYTE(offset + 0);
    mNumberOfStereoGroups = message.GetDataBufferUBYTE(offset + 1);
    mNumberOfMonoFXSends = message.GetDataBufferUBYTE(offset + 2);
    mNumberOfStereoFXSends = message.GetDataBufferUBYTE(offset + 3);
    mNumberOfMonoAuxes = message.GetDataBufferUBYTE(offset + 4);
    mNumberOfStereoAuxes = message.GetDataBufferUBYTE(offset + 5);
    mNumberOfMonoMatrices = message.GetDataBufferUBYTE(offset + 6);
    mNumberOfStereoMatrices = message.GetDataBufferUBYTE(offset + 7);
    mMainMixMode = eMainMixMode(message.GetDataBufferUBYTE(offset + 8));
    mMainsStereo = UBYTEToBool(message.GetDataBufferUBYTE(offset + 9));
    mNumberOfPAFL = message.GetDataBufferUBYTE(offset + 10);
    return UWORD(offset + MESSAGE_LENGTH);
}

sMixerConfigurationSettings::sMixPosition sMixerConfigurationSettings::FindMixPosition(UBYTE mix) const
{
    sMixBlock blocks[NUMBER_OF_BLOCKS];
    GetMixBlocks(*this, blocks);
    int position = mix;
    for (const sMixBlock& block : blocks)
    {
        if (position < block.mBuses)
        {
            return {block.mType, position};
        }
        position -= block.mBuses;
    }
    return {NO_CHANNEL, 0};
}

int sMixerConfigurationSettings::GetFirstBusOfBlock(eChannelStripType type) const
{
    sMixBlock blocks[NUMBER_OF_BLOCKS];
    GetMixBlocks(*this, blocks);
    int first = 0;
    for (const sMixBlock& block : blocks)
    {
        if (block.mType == type)
        {
            return first;
        }
        first += block.mBuses;
    }
    return -1;
}

int sMixerConfigurationSettings::GetBusOfStrip(eChannelStripType type, UBYTE number) const
{
    const bool twoBuses = IsStereoType(type) || type == STEREO_PAFL_CHANNEL;
    return GetFirstBusOfBlock(type) + (twoBuses ? 2 * number : number);
}

UBYTE sMixerConfigurationSettings::GetStripNumber(const sMixPosition& position) const
{
    if (position.mType == MAIN_CHANNEL)
    {
        // The right bus of a stereo main belongs to the left strip.
        const bool rightOfStereoMain = IsStereoMainPosition(position.mPosition) && position.mPosition % 2 == 1;
        return UBYTE(rightOfStereoMain ? position.mPosition - 1 : position.mPosition);
    }
    if (IsStereoType(position.mType) || position.mType == STEREO_PAFL_CHANNEL)
    {
        return UBYTE(position.mPosition / 2);
    }
    return UBYTE(position.mPosition);
}

bool sMixerConfigurationSettings::IsStereoMainPosition(int position) const
{
    return mMainsStereo && (position == 0 || position == 1 || position == 4 || position == 5);
}

QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings)
{
    const char bytes[1 + FILE_BODY_LENGTH] = {char(sMixerConfigurationSettings::FILE_VERSION),
                                              char(settings.mNumberOfMonoGroups),
                                              char(settings.mNumberOfStereoGroups),
                                              char(settings.mNumberOfMonoFXSends),
                                              char(settings.mNumberOfStereoFXSends),
                                              char(settings.mNumberOfMonoAuxes),
                                              char(settings.mNumberOfStereoAuxes),
                                              char(BoolToUBYTE(settings.mMainsStereo)),
                                              char(settings.mMainMixMode),
                                              char(settings.mNumberOfStereoMatrices),
                                              char(settings.mNumberOfMonoMatrices),
                                              char(settings.mNumberOfPAFL),
                                              char(sMixerConfigurationSettings::FILE_END_MARK)};
    device.write(bytes, sizeof(bytes));
    return device;
}

QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings)
{
    char version = 0;
    if (!device.getChar(&version))
    {
        TRACE_ERROR("No Mixer Configuration Settings to read");
        return device;
    }
    if (UBYTE(version) != sMixerConfigurationSettings::FILE_VERSION)
    {
        TRACE_ERROR("Invalid Mixer Configuration Settings Version: %d", UBYTE(version));
        return device;
    }
    const QByteArray body = device.read(FILE_BODY_LENGTH);
    if (body.size() < FILE_BODY_LENGTH)
    {
        // A cut-off file keeps the settings as they were rather than half read.
        TRACE_ERROR("Mixer Configuration Settings cut short: %d of %d bytes", int(body.size()), FILE_BODY_LENGTH);
        return device;
    }
    const auto byte = [&body](int index) { return UBYTE(body.at(index - 1)); };
    settings.mNumberOfMonoGroups = byte(1);
    settings.mNumberOfStereoGroups = byte(2);
    settings.mNumberOfMonoFXSends = byte(3);
    settings.mNumberOfStereoFXSends = byte(4);
    settings.mNumberOfMonoAuxes = byte(5);
    settings.mNumberOfStereoAuxes = byte(6);
    settings.mMainsStereo = UBYTEToBool(byte(7));
    settings.mMainMixMode = eMainMixMode(byte(8));
    settings.mNumberOfStereoMatrices = byte(9);
    settings.mNumberOfMonoMatrices = byte(10);
    settings.mNumberOfPAFL = byte(11);
    if (byte(12) != sMixerConfigurationSettings::FILE_END_MARK)
    {
        TRACE_ERROR("Unexpected Mixer Configuration Data sentinel: %d", byte(12));
    }
    return device;
}
