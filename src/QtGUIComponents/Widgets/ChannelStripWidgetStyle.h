#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

#include <QSize>

// The look of one kind of channel strip widget, shared by every strip of that
// kind. It embeds fonts and sizes of one screen scale.
// Not finished: the strip widgets read their look from their own constants so
// far; this holds what they will need of the fonts and the scale.
struct sChannelStripWidgetStyle
{
    sFontStyle mNameFont;
    sFontStyle mNumberFont;
    // Window pixels.
    QSize mStripSize;
};
