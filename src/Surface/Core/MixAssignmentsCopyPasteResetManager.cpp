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
