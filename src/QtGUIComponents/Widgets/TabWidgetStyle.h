#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

// The look of a row of tabs, shared by every tab widget of one kind. It
// embeds fonts and sizes of one screen scale.
// Not finished: the tab widgets that draw with it come later; it holds only
// what they will need of the fonts and the scale.
struct sTabWidgetStyle
{
    sFontStyle mSelectedFont;
    sFontStyle mUnselectedFont;
    // Window pixels.
    int mTabHeight = 0;
    bool mFixedWidth = false;
};
