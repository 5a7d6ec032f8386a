#include "QtGUIComponents/Widgets/FaderImageData.h"

#include "QtGUIComponents/Widgets/FaderWidget.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

void cFaderImageData::CreateFader()
{
    const int w = mOwner->width();
    const int k = mOwner->GetFaderKnobHeight();
    if (w <= 0 || k <= 0)
    {
        mFaderPixmap = QPixmap();
        return;
    }
    QPixmap pixmap(w, k);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, w - 2, k - 2), 5, 5, Qt::AbsoluteSize);
    const QColor edge(55, 56, 57);
    QLinearGradient gradient(w / 2.0, 2, w / 2.0, k - 2);
    gradient.setColorAt(0.0, edge);
    gradient.setColorAt(0.2, Qt::black);
    gradient.setColorAt(0.8, Qt::black);
    gradient.setColorAt(1.0, edge);
    painter.fillPath(path, gradient);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(QPointF(0, k / 2.0), QPointF(w, k / 2.0));
    painter.strokePath(path, QPen(QColor(102, 102, 102), 2));
    painter.end();
    mFaderPixmap = pixmap;
}

void cFaderImageData::CreateBackground()
{
    const int w = mOwner->width();
    const int h = mOwner->height();
    if (w <= 0 || h <= 0)
    {
        mBackgroundPixmap = QPixmap();
        return;
    }
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath slot;
    slot.addRoundedRect(QRectF(w / 2.0 - 3, 0.5, 6, h - 1), 3, 3, Qt::AbsoluteSize);
    painter.fillPath(slot, Qt::black);
    if (mOwner->IsDisplayedAsConnected())
    {
        painter.fillPath(slot, QColor(255, 165, 0, 170));
    }
    painter.end();
    mBackgroundPixmap = pixmap;
}
