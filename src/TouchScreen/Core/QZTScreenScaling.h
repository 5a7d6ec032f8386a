#pragma once

#include <QRect>

class QWidget;

// Geometry by the screen scaling factor s, for forms designed at 1024 x 768.
class cQZTScreenScaling
{
public:
    // The design rectangle times s, each value rounded to the nearest pixel.
    static QRect GetScaledGeometry(int x, int y, int width, int height);
    // Moves and resizes every widget below Widget by s; fixed sizes stay fixed.
    static void ScaleWidgetUIChildren(QWidget* Widget);
    static int Scale(int Value);
};
