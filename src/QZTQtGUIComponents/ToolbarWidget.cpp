#include "QZTQtGUIComponents/ToolbarWidget.h"

#include <QPainter>

cToolbarWidget::cToolbarWidget(QWidget* parent) : QWidget(parent) {}

void cToolbarWidget::paintEvent(QPaintEvent*)
{
    if (mPixmapsOutOfDate)
    {
        CreatePixmaps();
        mPixmapsOutOfDate = false;
    }
    if (!mBackground.isNull())
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, mBackground);
    }
}

void cToolbarWidget::resizeEvent(QResizeEvent* event)
{
    mPixmapsOutOfDate = true;
    QWidget::resizeEvent(event);
}
