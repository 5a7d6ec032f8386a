#pragma once

#include <QColor>
#include <QFont>

// A text style of the touch screens: the font and the colour it is drawn in.
struct sFontStyle
{
    QFont mFont;
    QColor mColour = Qt::white;
};
