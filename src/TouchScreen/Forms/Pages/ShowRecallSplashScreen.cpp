#include "TouchScreen/Forms/Pages/ShowRecallSplashScreen.h"

#include "QZTCommon/QZTDefines.h"

#include <QPainter>

cShowRecallSplashScreen::cShowRecallSplashScreen(QWidget* parent) : cImageWidget(parent)
{
    setObjectName(QStringLiteral("ShowRecallSplashScreen"));
    SetImage(QImage(SPLASH_SCREEN_IMAGE), STRETCH);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cShowRecallSplashScreen::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
    }
    cImageWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(0, 0, 0, -height() / 8), Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Recalling Show..."));
}
