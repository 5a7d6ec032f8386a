#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

cColouredWidget::cColouredWidget(QWidget* parent, QColor Colour) : cSingleTouchWidget(parent), mColour(Colour)
{
    SetOpacity();
    SetSquishable(false);
}

void cColouredWidget::SetColour(QColor Colour)
{
    mColour = Colour;
    SetOpacity();
    ColourChanged();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetAlpha(int Alpha)
{
    mColour.setAlpha(Alpha);
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetCornerRadius(int Major, int Minor)
{
    mMajorRadius = Major;
    mMinorRadius = Minor;
    SetOpacity();
    cDrawingUtility::Update(this);
}

void cColouredWidget::SetRoundedCornerFlags(int Flags)
{
    mRoundedCornerFlags = Flags;
    cDrawingUtility::Update(this);
}

bool cColouredWidget::HasAlpha() const
{
    return mColour.alpha() != 255 || mMajorRadius != 0 || mMinorRadius != 0;
}

void cColouredWidget::SetOpacity()
{
    setAttribute(Qt::WA_OpaquePaintEvent, !HasAlpha());
}

void cColouredWidget::SetMouseReportingEnabled(bool Enabled)
{
    mMouseReportingEnabled = Enabled;
    mMousePressRedirect = false;
    mMouseReleaseRedirect = false;
}

void cColouredWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mMajorRadius == 0 && mMinorRadius == 0)
    {
        painter.fillRect(rect(), mColour);
        return;
    }
    cDrawingUtility::SetHighQuality(painter);
    mPath = QPainterPath();
    cDrawingUtility::DrawMajorMinorRoundedRect(
        mPath, QRectF(0, 0, width(), height()), mMinorRadius, mMajorRadius, mRoundedCornerFlags & CORNER_TOP_LEFT,
        mRoundedCornerFlags & CORNER_TOP_RIGHT, mRoundedCornerFlags & CORNER_BOTTOM_RIGHT,
        mRoundedCornerFlags & CORNER_BOTTOM_LEFT);
    painter.fillPath(mPath, QBrush(mColour));
}

void cColouredWidget::BeginGesture(QPoint Point)
{
    if (mMouseReportingEnabled)
    {
        emit Pressed(Point);
    }
}

void cColouredWidget::EndGesture(QPoint Point)
{
    ReportRelease(Point);
}

void cColouredWidget::ReportRelease(QPoint Point)
{
    if (mMouseReportingEnabled && cUIUtility::IsNearBounds(rect(), Point, RELEASE_MARGIN))
    {
        emit Released(Point);
    }
}

void cColouredWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        BeginGesture(event->pos());
    }
}

void cColouredWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        ReportRelease(event->pos());
    }
}
