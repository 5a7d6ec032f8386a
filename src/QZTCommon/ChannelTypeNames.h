#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/MixerConfigurationSettings.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"

#include <QString>

// The translated words that channel strips and patch points are named with:
// type names and their prefixes, side texts and the texts of the six mains.
// Every call translates anew, so a change of language shows at once. The
// project UI utility offers them to the forms; the mixer model below it
// builds its point descriptions from the same table.
class cChannelTypeNames
{
public:
    static constexpr int NUMBER_OF_MAINS = 6;

    // "Group", or "Mono Group" / "Stereo Group" with the prefix where the type has one.
    static QString FullName(eChannelStripType type, bool prefix);
    static QString FullMonoPrefix();
    static QString FullStereoPrefix();
    // "Grp", or "StGrp" with the prefix for the stereo groups, auxes, FX sends and matrices.
    static QString ShortName(eChannelStripType type, bool stereoPrefix);
    static QString ShortStereoPrefix();
    // "Left" / "Right" of a stereo channel; empty for a mono one.
    static QString StereoSideSuffix(bool stereo, bool left, bool leadingSpace);
    static QString StereoSideShortSuffix(bool stereo, bool left);
    static eLCDBacklightColours DefaultColour(eChannelStripType type);
    // "Main (L)" and the like under the configuration's main mix mode; the
    // type description names a ganged pair ("Main (LR)").
    static QString MainAudioDescription(const sMixerConfigurationSettings& mixer, UBYTE main);
    static QString MainTypeDescription(const sMixerConfigurationSettings& mixer, UBYTE main);

private:
    static QString Tr(const char* text);
};
