#include "QtGUIComponents/Widgets/PolygonPanel.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

cPolygonPanel::cPolygonPanel(QWidget* parent) : QWidget(parent) {}

void cPolygonPanel::SetPolygon(const QPolygon& Polygon)
{
    mPolygon = Polygon;
    setMask(QRegion(Polygon, Qt::OddEvenFill));
    const QRect bounds = Polygon.boundingRect();
    setFixedSize(bounds.right() - bounds.left() + 1, bounds.bottom() - bounds.top() + 1);
    mDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::SetBorderRadius(unsigned Radius)
{
    mBorderRadius = Radius;
    mDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::resizeEvent(QResizeEvent*)
{
    mDirty = true;
    cDrawingUtility::Update(this);
}

void cPolygonPanel::RebuildPixmap()
{
    mDirty = false;
    mPixmap = QPixmap(size());
    mPixmap.fill(Qt::transparent);
    if (mPolygon.isEmpty() || size().isEmpty())
    {
        return;
    }
    QPainter painter(&mPixmap);
    cDrawingUtility::SetHighQuality(painter);
    // Left open: the fill closes it, the outline does not.
    QPainterPath path(mPolygon.first());
    for (const QPoint& point : qAsConst(mPolygon))
    {
        path.lineTo(point);
    }
    QLinearGradient gradient(width() / 2.0, 0, width() / 2.0, height());
    gradient.setColorAt(0.0, QColor(90, 90, 90));
    gradient.setColorAt(1.0, QColor(37, 37, 37));
    painter.fillPath(path, gradient);
    painter.strokePath(path, QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
}

void cPolygonPanel::paintEvent(QPaintEvent*)
{
    if (mDirty)
    {
        RebuildPixmap();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, mPixmap);
}
