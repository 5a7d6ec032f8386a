#include "QtGUIComponents/Widgets/HistogramWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace
{
// Gain reduction shown down to -30 dB.
constexpr float RANGE_DB = 30.0f;
} // namespace

cHistogramWidget::cHistogramWidget(QWidget* parent) : cSquishableWidget(parent) {}

void cHistogramWidget::SetHistory(const circular_buffer<short>* History)
{
    mHistory = History;
    cDrawingUtility::Update(this);
}

void cHistogramWidget::SetConnected(bool Connected)
{
    mConnected = Connected;
    cDrawingUtility::Update(this);
}

void cHistogramWidget::SetDisplayStateToggle(bool Enabled)
{
    mEnabled = Enabled;
    cDrawingUtility::Update(this);
}

void cHistogramWidget::CacheUpdated(GAIN Value)
{
    mLastValue = Value;
    cDrawingUtility::Update(this);
}

void cHistogramWidget::EnabledChanged(bool Enabled)
{
    SetDisplayStateToggle(Enabled);
}

void cHistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(20, 20, 20));
    if (!mConnected || mHistory == nullptr || mHistory->size() < 2 || !mEnabled)
    {
        return;
    }
    QPainterPath path;
    const unsigned count = mHistory->size();
    for (unsigned i = 0; i < count; ++i)
    {
        const float reduction = std::clamp(-float(mHistory->At(i)) / 256.0f, 0.0f, RANGE_DB);
        const QPointF point(double(i) * (width() - 1) / (count - 1), reduction / RANGE_DB * (height() - 1));
        if (i == 0)
        {
            path.moveTo(point);
        }
        else
        {
            path.lineTo(point);
        }
    }
    painter.setPen(QPen(QColor(255, 165, 0), 1.5));
    painter.drawPath(path);
}
