#include "TouchScreen/Core/QZTScreenScaling.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QWidget>

#include <cmath>

int cQZTScreenScaling::Scale(int Value)
{
    return int(std::lround(Value * cScreenScaling::GetScalingFactor()));
}

QRect cQZTScreenScaling::GetScaledGeometry(int x, int y, int width, int height)
{
    return QRect(Scale(x), Scale(y), Scale(width), Scale(height));
}

void cQZTScreenScaling::ScaleWidgetUIChildren(QWidget* Widget)
{
    if (Widget == nullptr || cScreenScaling::GetScalingFactor() == 1.0)
    {
        return;
    }
    const QList<QWidget*> children = Widget->findChildren<QWidget*>();
    for (QWidget* child : children)
    {
        const bool fixedSize = child->minimumSize() == child->maximumSize();
        const QRect geometry = child->geometry();
        const QRect scaled = GetScaledGeometry(geometry.x(), geometry.y(), geometry.width(), geometry.height());
        if (fixedSize)
        {
            child->setFixedSize(scaled.size());
        }
        child->setGeometry(scaled);
    }
}
