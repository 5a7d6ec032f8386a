#include "QZTQtGUIComponents/ToolbarWidget.h"

#include <QPainter>

cToolbarWidget::cToolbarWidget(QWidget* parent) : QWidget(parent) {}

void cToolbarWidget::SetPixmapsOutOfDate()
{
    mPixmapsOutOfDate = true;
    update();
}

void cToolbarWidget::CreatePixmaps()
{
    mBackgroundPixmap = QPixmap(size());
    mBackgroundPixmap.fill(Qt::transparent);
}

void cToolbarWidget::paintEvent(QPaintEvent*)
{
    if (mPixmapsOutOfDate)
    {
        CreatePixmaps();
        mPixmapsOutOfDate = false;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackgroundPixmap);
}

void cToolbarWidget::resizeEvent(QResizeEvent*)
{
    SetPixmapsOutOfDate();
}
