#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/LocationDelta.h"

#include <QColor>
#include <QRect>
#include <QString>

class QMouseEvent;
class QTouchEvent;
class QWidget;
class cTextDisplay;

// Static helpers the widgets share.
class cUIUtility
{
public:
    enum eAlignment
    {
        ALIGN_LEFT = 0,
        ALIGN_CENTRE = 1,
        ALIGN_RIGHT = 2
    };

    static void SetTransparent(QWidget* Widget);
    // Wraps the widget in a labelled component in its place; returns the label.
    static QWidget* Label(QWidget* Widget, QString Text, const sFontStyle& Style);
    static QWidget* Label(QWidget* Widget, QString Text, const sFontStyle& Style, QSize Size);
    // Traces once for every object on the way up without a name.
    static void PrintObjectParentPath(QObject* Object);
    static void DeleteAllChildren(QWidget* Widget);
    static QString PadNumberString(QString Number, int Width, bool Truncate);
    static QString GetKeyboardButtonLabel(uint Key);
    static double Distance(double X1, double Y1, double X2, double Y2);
    static int DistanceInt(int X1, int Y1, int X2, int Y2);
    // Distance and nearest point of a rectangle; an empty rectangle is
    // infinitely far.
    static sLocationDelta GetFullLocationDelta(const QPoint& Point, QRect Rect);
    static sLocationDelta GetLocationDelta(const QPoint& Point, QRect Rect)
    {
        return GetFullLocationDelta(Point, Rect);
    }
    static bool IsNearBounds(QWidget* Widget, QMouseEvent* Event);
    static bool IsNearBounds(QRect Rect, const QPoint& Point, int Margin);
    static QColor GetPastel(QColor& Colour, int Amount);
    // A new mouse event for a touch event, owned by the caller; null for
    // anything but a touch event.
    static QMouseEvent* SynthesiseMouseEvent(QTouchEvent* Event);
    // Value and units side by side on one baseline.
    static void LayoutTwinTextDisplays(QRect Rect, cTextDisplay* Value, cTextDisplay* Units, eAlignment Alignment);
};
