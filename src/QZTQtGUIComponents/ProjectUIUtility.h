#pragma once

#include "QZTCommon/Surface/LCDBacklightColours.h"

#include <QColor>

// Not finished: only the channel colour lookup so far; the rest of the
// project's UI helpers come with the graphics factory.
class cProjectUIUtility
{
public:
    // The screen colour of a channel colour; the no-colour grey for anything but 1 to 7.
    static const QColor& GetQColour(eLCDBacklightColours Colour);
};
