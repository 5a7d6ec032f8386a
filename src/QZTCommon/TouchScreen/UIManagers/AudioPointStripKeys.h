#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"

// Which channel strip shows a patch point, under the rack's mixer
// configuration (it decides the strips of mains and FX sends).
class cAudioPointStripKeys
{
public:
    static sChannelStripKey ForTarget(sAudioTarget target, const sMixerConfigurationSettings& mixer);
    static sChannelStripKey ForSource(sAudioSource source, const sMixerConfigurationSettings& mixer);
    // With stereo mains the two sides of a pair share the left side's strip.
    static UBYTE MainStripNumber(UWORD main, const sMixerConfigurationSettings& mixer);
};
