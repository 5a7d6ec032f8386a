#include "QtGUIComponents/Widgets/MeterWidget.h"

#include <QPainter>

#include <algorithm>

namespace
{
constexpr int FLOOR_DB = -60;
constexpr int TOP_DB = 18;

float Fraction(GAIN Value)
{
    const float db = float(Value) / 256.0f;
    return std::clamp((db - FLOOR_DB) / float(TOP_DB - FLOOR_DB), 0.0f, 1.0f);
}
} // namespace

cMeterWidget::cMeterWidget(QWidget* parent) : cMeterWidgetBase(parent) {}

void cMeterWidget::Init(int Style)
{
    mStyle = Style;
    MarkSetUp();
}

bool cMeterWidget::UseDisplayValueNoBallistics()
{
    return mStyle == 4 || mStyle == 10 || mStyle < 1 || mStyle > 13;
}

void cMeterWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(20, 20, 20));
    if (!IsConnected())
    {
        painter.fillRect(rect(), QColor(60, 60, 60));
        return;
    }
    const int level = int(Fraction(GetValue()) * height());
    painter.fillRect(QRect(0, height() - level, width(), level), QColor(0, 200, 0));
    const int peak = height() - int(Fraction(GetPeak()) * height());
    painter.fillRect(QRect(0, std::min(peak, height() - 1), width(), 1), QColor(255, 200, 0));
}
