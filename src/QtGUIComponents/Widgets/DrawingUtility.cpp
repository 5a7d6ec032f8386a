#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TVNet/Core/Trace.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTransform>
#include <QWidget>

#include <algorithm>
#include <cmath>

cDrawingUtility::cDrawingUtility()
{
    mInstance = this;
}

cDrawingUtility::~cDrawingUtility()
{
    if (mInstance == this)
    {
        mInstance = nullptr;
    }
}

cDrawingUtility* cDrawingUtility::Instance()
{
    if (mInstance == nullptr)
    {
        TRACE_ERROR("gDrawingUtility is NULL");
    }
    return mInstance;
}

void cDrawingUtility::Update(QWidget* Widget)
{
    if (Widget == nullptr || !mAllowUpdates)
    {
        return;
    }
    if (Widget->isVisible() && Widget->width() >= 1 && Widget->height() >= 1)
    {
        QMetaObject::invokeMethod(Widget, "update", Qt::AutoConnection);
    }
}

void cDrawingUtility::SetHighQuality(QPainter& Painter)
{
    // Qt 5.15 folds its old high-quality antialiasing hint into Antialiasing.
    Painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

void cDrawingUtility::ShrinkRect(QRect& Rect, int Margin)
{
    Rect.adjust(Margin, Margin, -Margin, -Margin);
}

void cDrawingUtility::ShrinkRectF(QRectF& Rect, double Margin)
{
    Rect = QRectF(Rect.x() + Margin, Rect.y() + Margin, Rect.width() - 2 * Margin, Rect.height() - 2 * Margin);
}

QRect cDrawingUtility::ShrunkRect(const QRect& Rect, int Margin)
{
    QRect result = Rect;
    ShrinkRect(result, Margin);
    return result;
}

QRectF cDrawingUtility::ShrunkRectF(const QRectF& Rect, double Margin)
{
    QRectF result = Rect;
    ShrinkRectF(result, Margin);
    return result;
}

void cDrawingUtility::CentreRectInRect(QRectF& Rect, const QRectF& Outer)
{
    Rect.moveTopLeft(
        QPointF(Outer.left() + (Outer.width() - Rect.width()) / 2, Outer.top() + (Outer.height() - Rect.height()) / 2));
}

void cDrawingUtility::CentreRectInRect(QRect& Rect, const QRect& Outer)
{
    Rect.moveTopLeft(
        QPoint(Outer.left() + (Outer.width() - Rect.width()) / 2, Outer.top() + (Outer.height() - Rect.height()) / 2));
}

namespace
{
struct sQuarterArc
{
    int mOffsetX; // in radii
    int mOffsetY;
    int mStart;
    int mSweep;
};

// Squares relative to the path's current position, so that each arc starts there.
constexpr sQuarterArc CLOCKWISE_ARCS[] = {{0, -1, 180, -90}, {-1, 0, 90, -90}, {-2, -1, 0, -90}, {-1, -2, 270, -90}};
constexpr sQuarterArc ANTICLOCKWISE_ARCS[] = {{-1, 0, 90, 90}, {-2, -1, 0, 90}, {-1, -2, 270, 90}, {0, -1, 180, 90}};

void DrawQuarterEllipse(QPainterPath& Path, const sQuarterArc* Arcs, int Sector, int Radius)
{
    if (Sector < 0 || Sector > 3)
    {
        TRACE_ERROR("Unhandled enum value");
        return;
    }
    const QPointF current = Path.currentPosition();
    const sQuarterArc& arc = Arcs[Sector];
    Path.arcTo(QRectF(current.x() + arc.mOffsetX * Radius, current.y() + arc.mOffsetY * Radius, 2 * Radius, 2 * Radius),
               arc.mStart, arc.mSweep);
}
} // namespace

void cDrawingUtility::DrawClockwiseQuarterEllipse(QPainterPath& Path, eEllipseSector Sector, int Radius)
{
    DrawQuarterEllipse(Path, CLOCKWISE_ARCS, Sector, Radius);
}

void cDrawingUtility::DrawAntiClockwiseQuarterEllipse(QPainterPath& Path, eEllipseSector Sector, int Radius)
{
    DrawQuarterEllipse(Path, ANTICLOCKWISE_ARCS, Sector, Radius);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& Path, QRectF Rect, double Minor, double Major,
                                                bool TopLeft, bool TopRight, bool BottomRight, bool BottomLeft)
{
    DrawMajorMinorRoundedRect(Path, Rect, Minor, Major, true, true, true, true, TopLeft, TopRight, BottomRight,
                              BottomLeft);
}

void cDrawingUtility::DrawMajorMinorRoundedRect(QPainterPath& Path, QRectF Rect, double Minor, double Major,
                                                bool RoundTopLeft, bool RoundTopRight, bool RoundBottomRight,
                                                bool RoundBottomLeft, bool MajorTopLeft, bool MajorTopRight,
                                                bool MajorBottomRight, bool MajorBottomLeft)
{
    const auto radius = [Minor, Major](bool Round, bool UseMajor) { return !Round ? 0.0 : UseMajor ? Major : Minor; };
    const double x = Rect.x();
    const double y = Rect.y();
    const double right = x + Rect.width();
    const double bottom = y + Rect.height();
    const double tl = radius(RoundTopLeft, MajorTopLeft);
    const double tr = radius(RoundTopRight, MajorTopRight);
    const double br = radius(RoundBottomRight, MajorBottomRight);
    const double bl = radius(RoundBottomLeft, MajorBottomLeft);
    Path.moveTo(x + tl, y);
    Path.lineTo(right - tr, y);
    Path.arcTo(QRectF(right - 2 * tr, y, 2 * tr, 2 * tr), 90, -90);
    Path.lineTo(right, bottom - br);
    Path.arcTo(QRectF(right - 2 * br, bottom - 2 * br, 2 * br, 2 * br), 0, -90);
    Path.lineTo(x + bl, bottom);
    Path.arcTo(QRectF(x, bottom - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    Path.lineTo(x, y + tl);
    Path.arcTo(QRectF(x, y, 2 * tl, 2 * tl), 180, -90);
    Path.closeSubpath();
}

void cDrawingUtility::DrawEyeBrowOutline(QPainterPath& Path, QSize Size, double Angle, double YOffset)
{
    const double margin = 8 * cScreenScaling::GetScalingFactor();
    const int half = Size.width() / 2;
    const double chord = half - margin;
    const double radius = chord / std::sin(Angle / 2);
    const double degrees = Angle * 360 / 6.283185307179586;
    const QRectF circle(half - radius, margin * 0.5 + YOffset, 2 * radius, 2 * radius);
    const double start = degrees / 2 + 90;
    Path.arcMoveTo(circle, start);
    Path.arcTo(circle, start, -degrees);
}

void cDrawingUtility::ApplyAlpha(QImage& Image, UBYTE Alpha)
{
    if (Image.depth() != 32)
    {
        return;
    }
    for (int row = 0; row < Image.height(); ++row)
    {
        for (int column = 0; column < Image.width(); ++column)
        {
            QColor colour = Image.pixelColor(column, row);
            if (colour.alpha() != 0)
            {
                colour.setAlpha(Alpha);
                Image.setPixelColor(column, row, colour);
            }
        }
    }
}

QColor cDrawingUtility::TransformColour(const QColor& Colour, int DeltaHue, int DeltaSaturation, int DeltaValue,
                                        int DeltaAlpha)
{
    int hue = Colour.hsvHue() + DeltaHue;
    while (hue > 359)
    {
        hue -= 360;
    }
    while (hue < 0)
    {
        hue += 360;
    }
    return QColor::fromHsv(hue, std::clamp(Colour.hsvSaturation() + DeltaSaturation, 0, 255),
                           std::clamp(Colour.value() + DeltaValue, 0, 255),
                           std::clamp(Colour.alpha() + DeltaAlpha, 0, 255));
}

void cDrawingUtility::RotateByDegrees(QPixmap& Pixmap, double Degrees)
{
    Pixmap = Pixmap.transformed(QTransform().rotate(Degrees), Qt::FastTransformation);
}

QImage cDrawingUtility::LoadSvgAtSize(const QString& File, const QSize& Size)
{
    QImage image(Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(File);
    QPainter painter(&image);
    SetHighQuality(painter);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(Size)));
    return image;
}
