#pragma once

#include "QZTCommon/AudioSource.h"
#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "QZTCommon/TouchScreen/UIManagers/AudioTarget.h"
#include "QtGUIComponents/Widgets/RepresentedData.h"

#include <QColor>
#include <QString>

class cSwitchImages;

// The touch screen's UI vocabulary: channel colours and their contrast, the
// names of strip types and sides, the texts of the mains and which strip
// shows a patch point. Static functions only; the configuration-dependent answers read the
// rack's configuration as it is at the call.
// Not finished: the represented-data value tables, permission and soft-key
// names and the derived switch images come with the forms that use them.
class cProjectUIUtility
{
public:
    // The screen colour of a channel colour; the no-colour grey for anything but 1 to 7.
    static const QColor& GetQColour(eLCDBacklightColours Colour);

    static QString GetChannelTypeFullName(eChannelStripType Type, bool Prefix);
    static QString GetChannelTypeFullMonoPrefix();
    static QString GetChannelTypeFullStereoPrefix();
    static QString GetChannelTypeShortName(eChannelStripType Type, bool StereoPrefix);
    static QString GetChannelTypeShortStereoPrefix();
    static QString GetStereoSideSuffix(bool Stereo, bool Left, bool LeadingSpace);
    static QString GetStereoSideShortSuffix(bool Stereo, bool Left);
    static eLCDBacklightColours GetChannelStripDefaultColour(eChannelStripType Type);
    // Mains 0 to 5 under the rack's main mix mode; "Unknown Main" beyond.
    static QString GetMainChannelAudioDescription(UBYTE Main);
    static QString GetMainChannelTypeDescription(UBYTE Main);

    static sChannelStripKey GetChannelStripKeyForAudioSource(sAudioSource Source);
    static sChannelStripKey GetChannelStripKeyForAudioTarget(sAudioTarget Target);
    static bool IsChannelStripKeyInCurrentConfig(sChannelStripKey Key);

    static double GetLuminancePartial(double Channel);
    static double GetLuminance(QColor Colour);
    static double GetContrastRatio(QColor First, QColor Second);
    // The strip numbers of a type, shown from 1; never null.
    static const sRepresentedData* GetRepresentedData(eChannelStripType Type);
    static void SetDownPixmapsFromUpPixmaps(cSwitchImages* Images, float Factor);
    static void SetDisabledPixmapsFromUpPixmaps(cSwitchImages* Images);
};
