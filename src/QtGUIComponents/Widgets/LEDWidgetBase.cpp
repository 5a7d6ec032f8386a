#include "QtGUIComponents/Widgets/LEDWidgetBase.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

cLEDWidgetBase::cLEDWidgetBase(QWidget* parent) : cSquishableWidget(parent) {}

cLEDWidgetBase::~cLEDWidgetBase()
{
    emit AboutToBeDeleted();
}

void cLEDWidgetBase::SetLED(UBYTE State)
{
    if (mState.exchange(State) != State)
    {
        cDrawingUtility::Update(this);
    }
}

void cLEDWidgetBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(mState.load() != 0 ? QColor(255, 40, 40) : QColor(70, 20, 20));
    const int side = std::min(width(), height()) - 2;
    painter.drawEllipse(QRect((width() - side) / 2, (height() - side) / 2, side, side));
}
