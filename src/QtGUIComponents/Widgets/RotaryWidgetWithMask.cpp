#include "QtGUIComponents/Widgets/RotaryWidgetWithMask.h"

#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <algorithm>

namespace
{
QPixmap Erased(const QPixmap& Layer, const QPixmap& Mask)
{
    QPixmap result = Layer;
    if (result.isNull())
    {
        return result;
    }
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.drawPixmap(0, 0, Mask);
    return result;
}
} // namespace

cRotaryWidgetWithMask::cRotaryWidgetWithMask(ULONG ControlFlags, QWidget* parent) : cRotaryWidget(ControlFlags, parent)
{
}

void cRotaryWidgetWithMask::SetMaskingLayerPixmap(const QPixmap& Pixmap)
{
    const int side = std::max(1, int(GetDiameter()));
    mMask = QPixmap(side, side);
    mMask.fill(Qt::transparent);
    {
        QPainter painter(&mMask);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(GetRadius(), GetRadius());
        painter.rotate(GetImages() != nullptr ? GetImages()->mPointerOffset : 0);
        painter.translate(-GetRadius(), -GetRadius());
        painter.drawPixmap(0, 0, Pixmap);
    }
    InvalidateRotatedKnob();
    cDrawingUtility::Update(this);
}

void cRotaryWidgetWithMask::CreateRotaryFromImages()
{
    cRotaryWidget::CreateRotaryFromImages();
    mUnmaskedOff = mOffLayer;
    mUnmaskedOn = mOnLayer;
    mUnmaskedDisabled = mDisabledLayer;
    mHasUnmaskedLayers = true;
}

void cRotaryWidgetWithMask::CalculateRotatedRotary()
{
    cRotaryWidget::CalculateRotatedRotary();
    if (mMask.isNull() || !mHasUnmaskedLayers)
    {
        return;
    }
    const int side = std::max(1, int(GetDiameter()));
    QPixmap rotatedMask(side, side);
    rotatedMask.fill(Qt::transparent);
    {
        QPainter painter(&rotatedMask);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(GetRadius(), GetRadius());
        painter.rotate(GetAngle());
        painter.translate(-GetRadius(), -GetRadius());
        painter.drawPixmap(0, 0, mMask);
    }
    mOffLayer = Erased(mUnmaskedOff, rotatedMask);
    mOnLayer = Erased(mUnmaskedOn, rotatedMask);
    mDisabledLayer = Erased(mUnmaskedDisabled, rotatedMask);
}
