#pragma once

#include <QRect>

class QLayout;
class QSpacerItem;
class QWidget;

// Design geometry (1024 x 768) to window geometry by the screen scaling
// factor, read afresh for every value. Positions and sizes round half away
// from zero, minimum and base sizes round the platform's way, margins,
// spacings and maximum sizes truncate, as the forms were laid out that way.
class cQZTScreenScaling
{
public:
    static QRect GetScaledGeometry(int x, int y, int width, int height);
    static QRect GetScaledGeometry(const QRect& Geometry);
    static void ScaleWidget(QWidget* Widget);
    static void ScaleLayout(QLayout* Layout);
    static void ScaleSpacer(QSpacerItem* Spacer);
    // Every descendant, deepest first; the widget itself is left to its caller.
    static void ScaleWidgetUIChildren(QWidget* Widget);
    // One value, rounded half away from zero.
    static int Scale(int Value);

private:
    static int Truncate(int Value);
    static bool ScalesItself(const QWidget* Widget);
};
