#include "QZTQtGUIComponents/HighlightWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace
{
QColor Opaque(QColor Colour)
{
    Colour.setAlpha(255);
    return Colour;
}
} // namespace

cHighlightWidget::cHighlightWidget(QWidget* parent, QString Text, QString, QColor Colour, bool BorderVisible,
                                   bool StateChangesOnMouseRelease)
    : cColouredWidget(parent, Colour), mNormalColour(Colour), mBorderColour(Opaque(Colour)),
      mBorderHighlightColour(Opaque(Colour)), mBorderVisible(BorderVisible),
      mStateChangesOnMouseRelease(StateChangesOnMouseRelease)
{
    const double scale = cScreenScaling::GetScalingFactor();
    setObjectName(QStringLiteral("cHighlightWidget T:\"%1\" P:\"%2\"")
                      .arg(Text, parent != nullptr ? parent->objectName() : QStringLiteral("NULL")));
    mBorderLineWidth = int(2 * scale);
    mMajorRadius = int(10 * scale);
    mMinorRadius = int(3 * scale);
    SetRoundedCornerFlags(CORNER_TOP_LEFT | CORNER_TOP_RIGHT | CORNER_BOTTOM_LEFT | CORNER_BOTTOM_RIGHT);
    SetCornerRadius(mMajorRadius, mMinorRadius);
    SetMouseReportingEnabled(true);
}

void cHighlightWidget::Highlight(bool On)
{
    mHighlighted = On;
    SetColour(On ? mHighlightColour : mNormalColour);
}

void cHighlightWidget::SetHighlightColour(QColor Colour)
{
    mHighlightColour = Colour;
    if (mHighlighted)
    {
        SetColour(Colour);
    }
}

void cHighlightWidget::UpdateColour(QColor Colour)
{
    mNormalColour = Colour;
    SetColour(Colour);
    mHighlightColour = QColor(Colour.red(), Colour.green(), Colour.blue(), 240);
    mBorderHighlightColour = Opaque(Colour);
    mBorderColour = mBorderHighlightColour;
}

void cHighlightWidget::SetBorderColour(QColor Colour)
{
    mBorderColour = Colour;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderLineWidth(int Width)
{
    mBorderLineWidth = Width;
    cDrawingUtility::Update(this);
}

void cHighlightWidget::SetBorderVisible(bool Visible)
{
    mBorderVisible = Visible;
    cDrawingUtility::Update(this);
}

// The fill answers a touch at once; the owner acts on the release.
void cHighlightWidget::BeginGesture(QPoint Point)
{
    if (mStateChangesOnMouseRelease)
    {
        const int alpha = GetAlpha();
        SetAlpha(alpha <= PRESS_ALPHA_LIMIT ? alpha + PRESS_ALPHA_STEP : 255);
    }
    cColouredWidget::BeginGesture(Point);
}

void cHighlightWidget::paintEvent(QPaintEvent* event)
{
    cColouredWidget::paintEvent(event);
    if (!mBorderVisible)
    {
        return;
    }
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    PaintBorder(painter);
}

void cHighlightWidget::PaintBorder(QPainter& Painter) const
{
    const QColor colour = mHighlighted ? mBorderHighlightColour : mBorderColour;
    if (mMajorRadius != 0 || mMinorRadius != 0)
    {
        // Stroked at twice the width and cut by the outline, the border lies
        // inside the shape and is one width wide.
        QPainterPath outline;
        cDrawingUtility::DrawMajorMinorRoundedRect(outline, QRectF(0, 0, width(), height()), mMinorRadius, mMajorRadius,
                                                   true, true, true, true);
        QPainterPathStroker stroker;
        stroker.setWidth(2 * mBorderLineWidth);
        Painter.fillPath(stroker.createStroke(outline).intersected(outline), colour);
        return;
    }
    QPen pen(colour, mBorderLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    Painter.setPen(pen);
    Painter.setBrush(Qt::NoBrush);
    const int half = mBorderLineWidth / 2;
    Painter.drawRect(QRect(half, half, width() - mBorderLineWidth, height() - mBorderLineWidth));
}
