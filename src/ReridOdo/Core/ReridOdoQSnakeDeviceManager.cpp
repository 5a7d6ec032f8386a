#include "ReridOdo/Core/ReridOdoQSnakeDeviceManager.h"

#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/QSnakeDriverBase.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// Messages are sent on every fourth preparation of the link's messages.
constexpr ULONG CALLS_PER_NAME = 4;
constexpr int PMX_NAME_CHARACTERS = 7;
constexpr int LCD_TEXT_BYTES = 8;
constexpr UBYTE LCD_DATA_MESSAGE_ID = 0x17;
// PMX codes of source types 0 to 9; from 10 to 33 the code is the type less 4.
const UBYTE PMX_LOW_SOURCE_TYPE_CODES[10] = {3, 2, 2, 2, 2, 1, 1, 3, 4, 4};
constexpr ULONG LAST_CODED_SOURCE_TYPE = 33;
constexpr UBYTE OTHER_SOURCE_TYPE_CODE = 16;
constexpr UBYTE QSNAKE_2_NUMBER_OFFSET = 32;

void PutWord(sQSnakeMessage& message, ULONG word)
{
    message.mData[0] = UBYTE(word >> 24);
    message.mData[1] = UBYTE(word >> 16);
    message.mData[2] = UBYTE(word >> 8);
    message.mData[3] = UBYTE(word);
}

// The first bytes of a text up to its end, then zeros.
void PutText(sQSnakeMessage& message, int offset, const char* text, int size)
{
    for (int i = 0; i < size; ++i)
    {
        message.mData[offset + i] = 0;
    }
    for (int i = 0; text && i < size && text[i] != '\0'; ++i)
    {
        message.mData[offset + i] = UBYTE(text[i]);
    }
}
} // namespace

cReridOdoQSnakeDeviceManager::cReridOdoQSnakeDeviceManager(cQSnakeDriverBase* link, cAudioCoreRX* audioCore,
                                                           const sMixerConfigurationSettings& configuration)
    : cQSnakeDeviceManager(link, false, 0, nullptr, false), mLink(link), mAudioCore(audioCore),
      mConfiguration(configuration)
{
}

sChannelStripKey cReridOdoQSnakeDeviceManager::GetChannelStripKeyForAudioSource(const sAudioSource& source) const
{
    const UBYTE number = UBYTE(source.mSourceNumber);
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B:
        return {INPUT_CHANNEL, number};
    case SOURCE_MONO_GROUP_OUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return {MONO_GROUP_CHANNEL, number};
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return {STEREO_GROUP_CHANNEL, UBYTE(number / 2)};
    case SOURCE_MONO_AUX_OUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return {MONO_AUX_CHANNEL, number};
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return {STEREO_AUX_CHANNEL, UBYTE(number / 2)};
    case SOURCE_MAIN_OUT:
    case SOURCE_MAIN_INSERT_SEND:
        return {MAIN_CHANNEL, number};
    case SOURCE_MONO_MATRIX_OUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return {MONO_MATRIX_CHANNEL, number};
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return {STEREO_MATRIX_CHANNEL, UBYTE(number / 2)};
    case SOURCE_FX_SEND:
        if (number < mConfiguration.mNumberOfMonoFXSends)
        {
            return {MONO_FX_SEND_CHANNEL, number};
        }
        if (number < mConfiguration.mNumberOfMonoFXSends + mConfiguration.mNumberOfStereoFXSends)
        {
            return {STEREO_FX_SEND_CHANNEL, UBYTE(number - mConfiguration.mNumberOfMonoFXSends)};
        }
        return {};
    case SOURCE_WEDGE:
        return {MONO_WEDGE_CHANNEL, 0};
    case SOURCE_IEM:
        return {STEREO_IEM_CHANNEL, 0};
    default:
        return {};
    }
}

namespace
{
// A link has far fewer than 999 inputs; the bound keeps the label inside the name.
int LinkInputLabel(const sAudioSource& source)
{
    return std::min(int(source.mSourceNumber) + 1, 999);
}
} // namespace

void cReridOdoQSnakeDeviceManager::GetChannelNameForAudioSource(const sAudioSource& source, char* text) const
{
    text[0] = '\0';
    switch (source.mSourceType)
    {
    case SOURCE_GVNX_INPUT:
        snprintf(text, NAME_TEXT_SIZE, "Surf");
        return;
    case SOURCE_QSNAKE_1_INPUT:
        snprintf(text, NAME_TEXT_SIZE, "EX1-%d", LinkInputLabel(source));
        return;
    case SOURCE_QSNAKE_2_INPUT:
        snprintf(text, NAME_TEXT_SIZE, "EX3-%d", LinkInputLabel(source));
        return;
    case SOURCE_FX_OUT:
        snprintf(text, NAME_TEXT_SIZE, "FX-%d", source.mSourceNumber / 2 + 1);
        return;
    default:
        break;
    }
    const sChannelStripKey key = GetChannelStripKeyForAudioSource(source);
    const char* name =
        mAudioCore ? mAudioCore->GetChannelName(key.mChannelStripType, key.mChannelStripTypeNumber) : nullptr;
    if (name)
    {
        snprintf(text, NAME_TEXT_SIZE, "%s", name);
    }
}

UBYTE cReridOdoQSnakeDeviceManager::GetChannelColourForAudioSource(const sAudioSource& source) const
{
    const sChannelStripKey key = GetChannelStripKeyForAudioSource(source);
    return mAudioCore ? mAudioCore->GetChannelColour(key.mChannelStripType, key.mChannelStripTypeNumber) : UBYTE(0);
}

UBYTE cReridOdoQSnakeDeviceManager::GetPMX1AudioSourceType(eAudioSourceType type)
{
    if (type < sizeof(PMX_LOW_SOURCE_TYPE_CODES))
    {
        return PMX_LOW_SOURCE_TYPE_CODES[type];
    }
    return type <= LAST_CODED_SOURCE_TYPE ? UBYTE(type - 4) : OTHER_SOURCE_TYPE_CODE;
}

UBYTE cReridOdoQSnakeDeviceManager::GetPMX1AudioSourceNumber(eAudioSourceType type, UBYTE number)
{
    return type == SOURCE_QSNAKE_2_INPUT ? UBYTE(number + QSNAKE_2_NUMBER_OFFSET) : number;
}

void cReridOdoQSnakeDeviceManager::SendPMXNames()
{
    if (mCallCounter++ < CALLS_PER_NAME - 1)
    {
        return;
    }
    mCallCounter = 0;
    const cChannelMapper* patchBay = mAudioCore ? mAudioCore->GetChannelMapper() : nullptr;
    const sAudioSource* sources = patchBay ? patchBay->GetPMXOutputSources() : nullptr;
    if (!sources)
    {
        return;
    }
    const sAudioSource& source = sources[mChannelCursor];
    char name[NAME_TEXT_SIZE];
    GetChannelNameForAudioSource(source, name);
    const bool stereo = mLink && mLink->GetStereoLink(UBYTE(mChannelCursor / 2));
    AddChannelNameAndStereoMessage(mChannelCursor, name, stereo, GetPMX1AudioSourceType(source.mSourceType),
                                   GetPMX1AudioSourceNumber(source.mSourceType, UBYTE(source.mSourceNumber)));
    mChannelCursor = mChannelCursor + 1 < NUMBER_OF_PMX_CHANNELS ? UBYTE(mChannelCursor + 1) : UBYTE(0);
}

void cReridOdoQSnakeDeviceManager::AddChannelNameAndStereoMessage(UBYTE channel, const char* name, bool stereo,
                                                                  UBYTE type, UBYTE number)
{
    sQSnakeMessage message;
    PutWord(message, PMX_CHANNEL_MESSAGE_WORD);
    message.mData[4] = channel;
    PutText(message, 5, name, PMX_NAME_CHARACTERS);
    message.mData[12] = 0;
    message.mData[13] = stereo ? 1 : 0;
    message.mData[14] = type;
    message.mData[15] = number;
    message.mDataLength = PMX_CHANNEL_MESSAGE_LENGTH;
    AddMessageToQueue(message, false);
}

void cReridOdoQSnakeDeviceManager::AddLCDDataMessage(UBYTE unit, bool flag, UBYTE value, const char* text1,
                                                     const char* text2, UBYTE value2, UBYTE value3)
{
    sQSnakeMessage message;
    message.mData[0] = LCD_DATA_MESSAGE_ID;
    message.mData[1] = unit;
    message.mData[2] = 0xFF;
    message.mData[3] = 0x1B;
    message.mData[4] = flag ? 1 : 0;
    message.mData[5] = value;
    PutText(message, 6, text1, LCD_TEXT_BYTES);
    PutText(message, 14, text2, LCD_TEXT_BYTES);
    message.mData[22] = value2;
    message.mData[23] = value3;
    message.mDataLength = LCD_DATA_MESSAGE_LENGTH;
    message.mRetryLimit = LCD_DATA_RETRY_LIMIT;
    AddMessageToQueue(message, false);
}
