#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/QSnakeDeviceManager.h"

class cAudioCoreRX;
struct sMixerConfigurationSettings;

// The devices behind the rack's own expander link port. It also sends the
// names of the personal-monitor mixer's 40 channels over the link, one name
// every fourth time the link prepares its messages, round and round.
class cReridOdoQSnakeDeviceManager : public cQSnakeDeviceManager
{
public:
    static constexpr int NUMBER_OF_PMX_CHANNELS = 40;
    // At most 8 characters and a terminating zero.
    static constexpr int NAME_TEXT_SIZE = 9;
    static constexpr ULONG PMX_CHANNEL_MESSAGE_WORD = 0x0AFFFF0F;
    static constexpr UBYTE PMX_CHANNEL_MESSAGE_LENGTH = 16;
    static constexpr UBYTE LCD_DATA_MESSAGE_LENGTH = 24;
    static constexpr UBYTE LCD_DATA_RETRY_LIMIT = 7;

    // The configuration is the rack's current one, followed as it changes.
    cReridOdoQSnakeDeviceManager(cQSnakeDriverBase* link, cAudioCoreRX* audioCore,
                                 const sMixerConfigurationSettings& configuration);

    void SendPMXNames() override;

    // text holds NAME_TEXT_SIZE bytes; it is empty where the source has no name.
    void GetChannelNameForAudioSource(const sAudioSource& source, char* text) const;
    UBYTE GetChannelColourForAudioSource(const sAudioSource& source) const;
    // Type 0 for a source that is no channel strip.
    sChannelStripKey GetChannelStripKeyForAudioSource(const sAudioSource& source) const;
    static UBYTE GetPMX1AudioSourceType(eAudioSourceType type);
    static UBYTE GetPMX1AudioSourceNumber(eAudioSourceType type, UBYTE number);

    void AddChannelNameAndStereoMessage(UBYTE channel, const char* name, bool stereo, UBYTE type, UBYTE number);
    void AddLCDDataMessage(UBYTE unit, bool flag, UBYTE value, const char* text1, const char* text2, UBYTE value2,
                           UBYTE value3);

    UBYTE GetPMXChannelCursor() const { return mChannelCursor; }

private:
    cQSnakeDriverBase* mLink;
    cAudioCoreRX* mAudioCore;
    const sMixerConfigurationSettings& mConfiguration;
    ULONG mCallCounter = 0;
    UBYTE mChannelCursor = 0;
};
