#include "QZTCommon/TouchScreen/UIManagers/AudioPointStripKeys.h"

namespace
{
sChannelStripKey Key(eChannelStripType type, int number)
{
    return sChannelStripKey(type, UBYTE(number));
}

// A main bus that the main mode does not use has no strip.
sChannelStripKey MainKey(int main, const sMixerConfigurationSettings& mixer)
{
    if (main >= mixer.GetNumberOfActiveMainMixChannels())
    {
        return Key(NO_CHANNEL, 0);
    }
    return Key(MAIN_CHANNEL, cAudioPointStripKeys::MainStripNumber(UWORD(main), mixer));
}
} // namespace

UBYTE cAudioPointStripKeys::MainStripNumber(UWORD main, const sMixerConfigurationSettings& mixer)
{
    if (mixer.mMainsStereo && (main == 1 || main == 5))
    {
        return UBYTE(main - 1);
    }
    return UBYTE(main);
}

sChannelStripKey cAudioPointStripKeys::ForTarget(sAudioTarget target, const sMixerConfigurationSettings& mixer)
{
    const int n = target.mTargetNumber;
    switch (target.mTargetType)
    {
    case TARGET_INPUT_SOURCE_A:
    case TARGET_INPUT_VIRTUAL_SOURCE:
    case TARGET_INPUT_INSERT_RETURN_A:
    case TARGET_INPUT_INSERT_RETURN_B:
    case TARGET_INPUT_SOURCE_B:
    case TARGET_INPUT_SOURCE_C:
    case TARGET_INPUT_SOURCE_D:
        return Key(INPUT_CHANNEL, n);
    case TARGET_FX_RETURN_INPUT:
        return Key(FX_RETURN_CHANNEL, n / 2);
    case TARGET_GROUP_INSERT_RETURN:
    case TARGET_GROUP_EXT_IN:
        return Key(MONO_GROUP_CHANNEL, n);
    case TARGET_STEREO_GROUP_INSERT_RETURN_LEFT:
    case TARGET_STEREO_GROUP_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_GROUP_EXT_IN_LEFT:
    case TARGET_STEREO_GROUP_EXT_IN_RIGHT:
        return Key(STEREO_GROUP_CHANNEL, n);
    case TARGET_AUX_INSERT_RETURN:
    case TARGET_AUX_EXT_IN:
        return Key(MONO_AUX_CHANNEL, n);
    case TARGET_STEREO_AUX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_AUX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_AUX_EXT_IN_LEFT:
    case TARGET_STEREO_AUX_EXT_IN_RIGHT:
        return Key(STEREO_AUX_CHANNEL, n);
    case TARGET_MAIN_INSERT_RETURN:
    case TARGET_MAIN_EXT_IN:
        return MainKey(n, mixer);
    case TARGET_MATRIX_INSERT_RETURN:
    case TARGET_MATRIX_EXT_IN:
        return Key(MONO_MATRIX_CHANNEL, n);
    case TARGET_STEREO_MATRIX_INSERT_RETURN_LEFT:
    case TARGET_STEREO_MATRIX_INSERT_RETURN_RIGHT:
    case TARGET_STEREO_MATRIX_EXT_IN_LEFT:
    case TARGET_STEREO_MATRIX_EXT_IN_RIGHT:
        return Key(STEREO_MATRIX_CHANNEL, n);
    default:
        return Key(NO_CHANNEL, 0);
    }
}

sChannelStripKey cAudioPointStripKeys::ForSource(sAudioSource source, const sMixerConfigurationSettings& mixer)
{
    const int n = source.mSourceNumber;
    switch (source.mSourceType)
    {
    case SOURCE_INPUT_DIRECT_OUT:
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B:
        return Key(INPUT_CHANNEL, n);
    case SOURCE_MONO_GROUP_OUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
        return Key(MONO_GROUP_CHANNEL, n);
    case SOURCE_STEREO_GROUP_OUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
        return Key(STEREO_GROUP_CHANNEL, n / 2);
    case SOURCE_MONO_AUX_OUT:
    case SOURCE_MONO_AUX_INSERT_SEND:
        return Key(MONO_AUX_CHANNEL, n);
    case SOURCE_STEREO_AUX_OUT:
    case SOURCE_STEREO_AUX_INSERT_SEND:
        return Key(STEREO_AUX_CHANNEL, n / 2);
    case SOURCE_MAIN_OUT:
    case SOURCE_MAIN_INSERT_SEND:
        return MainKey(n, mixer);
    case SOURCE_MONO_MATRIX_OUT:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
        return Key(MONO_MATRIX_CHANNEL, n);
    case SOURCE_STEREO_MATRIX_OUT:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
        return Key(STEREO_MATRIX_CHANNEL, n / 2);
    case SOURCE_FX_SEND:
        return mixer.GetChannelStripKeyFromFXNumber(UBYTE(n));
    case SOURCE_WEDGE:
        return Key(MONO_WEDGE_CHANNEL, 0);
    case SOURCE_IEM:
        return Key(STEREO_IEM_CHANNEL, 0);
    default:
        return Key(NO_CHANNEL, 0);
    }
}
