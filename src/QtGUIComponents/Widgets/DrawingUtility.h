#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;
class QPainterPath;
class QPixmap;
class QWidget;

// Drawing helpers every widget shares. Update is the one repaint request of
// the toolkit and the one helper meant for any thread.
class cDrawingUtility
{
public:
    enum eEllipseSector
    {
        TOP_LEFT = 0,
        TOP_RIGHT = 1,
        BOTTOM_RIGHT = 2,
        BOTTOM_LEFT = 3
    };

    // The one instance is the project's drawing utility, made at start-up.
    cDrawingUtility();
    virtual ~cDrawingUtility();

    // Null, traced, before start-up made it.
    static cDrawingUtility* Instance();

    virtual void PaintValueWidgetSlider(QPixmap& Pixmap, QSize Size, float Position, bool Active, bool Width) = 0;

    // Queued to the GUI thread when called from another thread. Hidden and
    // empty widgets are painted when shown, so they get no request.
    static void Update(QWidget* Widget);
    static void SetHighQuality(QPainter& Painter);
    static void ShrinkRect(QRect& Rect, int Margin);
    static void ShrinkRectF(QRectF& Rect, double Margin);
    static QRect ShrunkRect(const QRect& Rect, int Margin);
    static QRectF ShrunkRectF(const QRectF& Rect, double Margin);
    static void CentreRectInRect(QRectF& Rect, const QRectF& Outer);
    static void CentreRectInRect(QRect& Rect, const QRect& Outer);
    static void DrawClockwiseQuarterEllipse(QPainterPath& Path, eEllipseSector Sector, int Radius);
    static void DrawAntiClockwiseQuarterEllipse(QPainterPath& Path, eEllipseSector Sector, int Radius);
    // Corners in the order top-left, top-right, bottom-right, bottom-left; a
    // set flag gives that corner the major radius.
    static void DrawMajorMinorRoundedRect(QPainterPath& Path, QRectF Rect, double Minor, double Major, bool TopLeft,
                                          bool TopRight, bool BottomRight, bool BottomLeft);
    // First four flags round a corner, the next four give it the major radius;
    // a corner not rounded is square.
    static void DrawMajorMinorRoundedRect(QPainterPath& Path, QRectF Rect, double Minor, double Major,
                                          bool RoundTopLeft, bool RoundTopRight, bool RoundBottomRight,
                                          bool RoundBottomLeft, bool MajorTopLeft, bool MajorTopRight,
                                          bool MajorBottomRight, bool MajorBottomLeft);
    // A circular arc of Angle radians across the top of an area, its ends a
    // margin inside the left and right edges.
    static void DrawEyeBrowOutline(QPainterPath& Path, QSize Size, double Angle, double YOffset);
    static void ApplyAlpha(QImage& Image, UBYTE Alpha);
    static QColor TransformColour(const QColor& Colour, int DeltaHue, int DeltaSaturation, int DeltaValue,
                                  int DeltaAlpha);
    static void RotateByDegrees(QPixmap& Pixmap, double Degrees);
    static QImage LoadSvgAtSize(const QString& File, const QSize& Size);

    // The editor clears it while its touch screen is hidden behind the main view.
    static inline bool mAllowUpdates = true;
    static constexpr double PI = 3.141592654;

private:
    static inline cDrawingUtility* mInstance = nullptr;
};
