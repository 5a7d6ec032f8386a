#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"

// The white bold label styles of the channel indication toolbars, made once
// for the screen scaling fixed at start-up.
class cChannelToolbarFonts
{
public:
    static const sFontStyle& Name();
    static const sFontStyle& Type();
    static const sFontStyle& Main();
    // The width of a text drawn in a style.
    static int TextWidth(const sFontStyle& Style, const QString& Text);
};
