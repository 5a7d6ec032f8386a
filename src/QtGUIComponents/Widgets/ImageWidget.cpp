#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QPainter>

cImageWidget::cImageWidget(QWidget* parent) : QWidget(parent) {}

void cImageWidget::SetImage(const QImage& Image, eScaleMode ScaleMode)
{
    mImage = Image;
    mScaleMode = ScaleMode;
    // At natural size the picture must never be cut off.
    setMinimumSize(mScaleMode == NATURAL_SIZE ? mImage.size() : QSize(0, 0));
    update();
}

void cImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (mImage.isNull())
    {
        // A widget that claims to paint every pixel must, or stale pixels of
        // whatever lay below show through.
        if (testAttribute(Qt::WA_OpaquePaintEvent))
        {
            painter.fillRect(rect(), Qt::black);
        }
        return;
    }
    if (mScaleMode == STRETCH)
    {
        painter.drawImage(rect(), mImage);
    }
    else
    {
        painter.drawImage(QPoint(0, 0), mImage);
    }
}
