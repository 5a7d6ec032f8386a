#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/RepresentedData.h"

#include <QColor>
#include <QString>

class cSwitchImages;

// Not finished: only the channel colour lookup so far; the rest of the
// project's UI helpers come with the graphics factory.
class cProjectUIUtility
{
public:
    // The screen colour of a channel colour; the no-colour grey for anything but 1 to 7.
    static const QColor& GetQColour(eLCDBacklightColours Colour);

    // Channel strip texts and numbers, as the toolbars and channel popups show them.
    static QString GetChannelTypeFullName(eChannelStripType Type, bool Prefix);
    static QString GetChannelTypeShortName(eChannelStripType Type, bool StereoPrefix);
    // Mains 0 to 5 in the current mixer configuration; another number is traced and gives "Unknown Main".
    static QString GetMainChannelTypeDescription(UBYTE Main);
    static bool IsChannelStripKeyInCurrentConfig(sChannelStripKey Key);
    // The strip numbers of a type, shown from 1; never null.
    static const sRepresentedData* GetRepresentedData(eChannelStripType Type);
    static void SetDownPixmapsFromUpPixmaps(cSwitchImages* Images, float Factor);
    static void SetDisabledPixmapsFromUpPixmaps(cSwitchImages* Images);
};
