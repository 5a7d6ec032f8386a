#include "Surface/Core/MixAssignmentsCopyPasteResetManager.h"

#include <cstring>

cMixAssignmentsCopyPasteResetManager::cMixAssignmentsCopyPasteResetManager(
    cBankSwitcherManager*, cSurfaceChannels*, const sInputConfigurationSettings& inputConfiguration)
{
    NewInputConfiguration(inputConfiguration);
}

void cMixAssignmentsCopyPasteResetManager::NewInputConfiguration(const sInputConfigurationSettings& inputConfiguration)
{
    mInputConfiguration = inputConfiguration;
    const sIPStereoConfigurationData& pairs = mInputConfiguration.mIPStereoConfigurationData;
    int stereoPairs = 0;
    for (int pair = 0; pair < sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS; ++pair)
    {
        stereoPairs += pairs.IsStereo(pair) ? 1 : 0;
    }
    mNumberOfInputStrips = MAX_INPUT_STRIPS - stereoPairs;
    std::memset(mFirstInputChannels, 0, sizeof(mFirstInputChannels));
    for (int strip = 1; strip < mNumberOfInputStrips; ++strip)
    {
        const UBYTE previous = mFirstInputChannels[strip - 1];
        mFirstInputChannels[strip] = UBYTE(previous + (pairs.IsStereo(previous / 2) ? 2 : 1));
    }
}

UBYTE cMixAssignmentsCopyPasteResetManager::GetFirstInputChannel(int strip) const
{
    return strip >= 0 && strip < mNumberOfInputStrips ? mFirstInputChannels[strip] : 0;
}

bool cMixAssignmentsCopyPasteResetManager::CanCopyPasteChannelType(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= STEREO_FX_SEND_CHANNEL) ||
           (type >= MONO_MATRIX_CHANNEL && type <= DCA_CHANNEL);
}

bool cMixAssignmentsCopyPasteResetManager::CanResetChannelType(eChannelStripType type)
{
    return (type >= INPUT_CHANNEL && type <= MAIN_CHANNEL) ||
           (type >= MONO_MATRIX_CHANNEL && type <= STEREO_IEM_CHANNEL);
}

bool cMixAssignmentsCopyPasteResetManager::AreCompatibleChannelTypes(eChannelStripType a, eChannelStripType b)
{
    if (a > STEREO_PAFL_CHANNEL || b > STEREO_PAFL_CHANNEL)
    {
        return false;
    }
    // Inputs and FX returns share one kind of assignment; every other mix
    // takes only its own kind, mono or stereo.
    const auto family = [](eChannelStripType type) -> int
    {
        switch (type)
        {
        case INPUT_CHANNEL:
        case FX_RETURN_CHANNEL:
            return 1;
        case MONO_GROUP_CHANNEL:
        case STEREO_GROUP_CHANNEL:
            return 2;
        case MONO_AUX_CHANNEL:
        case STEREO_AUX_CHANNEL:
            return 3;
        case MONO_FX_SEND_CHANNEL:
        case STEREO_FX_SEND_CHANNEL:
            return 4;
        case MAIN_CHANNEL:
            return 5;
        case MONO_MATRIX_CHANNEL:
        case STEREO_MATRIX_CHANNEL:
            return 6;
        case DCA_CHANNEL:
            return 7;
        default:
            return 0;
        }
    };
    return family(a) != 0 && family(a) == family(b);
}
