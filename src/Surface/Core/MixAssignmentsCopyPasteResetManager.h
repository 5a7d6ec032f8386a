#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/InputConfigurationSettings.h"

class cBankSwitcherManager;
class cSurfaceChannels;

// Copy, paste and reset of the mix assignments of input strips.
// Not finished: keeps the input strips of the input configuration; copy, paste
// and reset of the assignments come with copy, paste and reset.
class cMixAssignmentsCopyPasteResetManager
{
public:
    static constexpr int MAX_INPUT_STRIPS = 2 * sIPStereoConfigurationData::NUMBER_OF_INPUT_PAIRS;

    cMixAssignmentsCopyPasteResetManager(cBankSwitcherManager* bankSwitcherManager, cSurfaceChannels* surfaceChannels,
                                         const sInputConfigurationSettings& inputConfiguration);

    cMixAssignmentsCopyPasteResetManager(const cMixAssignmentsCopyPasteResetManager&) = delete;
    cMixAssignmentsCopyPasteResetManager& operator=(const cMixAssignmentsCopyPasteResetManager&) = delete;

    // Rebuilds the strip list: one strip per stereo pair or mono input.
    void NewInputConfiguration(const sInputConfigurationSettings& inputConfiguration);

    int GetNumberOfInputStrips() const { return mNumberOfInputStrips; }
    // The first input channel of a strip; 0 past the last strip.
    UBYTE GetFirstInputChannel(int strip) const;

    // Which strip types have mix assignments to copy, paste or reset, and
    // which may take each other's.
    static bool CanCopyPasteChannelType(eChannelStripType type);
    static bool CanResetChannelType(eChannelStripType type);
    static bool AreCompatibleChannelTypes(eChannelStripType a, eChannelStripType b);

private:
    sInputConfigurationSettings mInputConfiguration;
    int mNumberOfInputStrips = 0;
    UBYTE mFirstInputChannels[MAX_INPUT_STRIPS] = {};
};
