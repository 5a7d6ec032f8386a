#include "TouchScreen/Core/RotaryImageCache.h"

#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "TVNet/Core/Trace.h"

#include <QPainter>

#include <map>
#include <memory>
#include <utility>

namespace
{
const int SIDES[] = {80, 56, 40, 35, 20};

QImage NewImage(int Side)
{
    QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Dial(int Side, QColor Fill, QColor Ring)
{
    QImage image = NewImage(Side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shading(Side * 0.4, Side * 0.35, Side * 0.6);
    shading.setColorAt(0.0, Fill.lighter(160));
    shading.setColorAt(1.0, Fill.darker(160));
    painter.setPen(QPen(Ring, std::max(1.0, Side / 20.0)));
    painter.setBrush(shading);
    const double inset = std::max(1.0, Side / 40.0);
    painter.drawEllipse(QRectF(inset, inset, Side - 2 * inset, Side - 2 * inset));
    return image;
}

QImage Disabled(int Side)
{
    QImage image = NewImage(Side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40, 160));
    painter.drawEllipse(QRectF(0, 0, Side, Side));
    return image;
}

// Points straight up; the rotary turns it.
QImage Pointer(int Side)
{
    QImage image = NewImage(Side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QLineF line(Side / 2.0, Side / 2.0, Side / 2.0, Side * 0.08);
    const double width = std::max(2.0, Side / 12.0);
    painter.setPen(QPen(QColor(0, 0, 0, 160), width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    painter.setPen(QPen(Qt::white, width / 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    return image;
}
} // namespace

sAffinePotImages* cRotaryImageCache::GetImages(QColor Colour, int StandardSize)
{
    if (StandardSize < 0 || StandardSize >= int(std::size(SIDES)))
    {
        TRACE_ERROR("Unhandled rotary size: %d", StandardSize);
        return nullptr;
    }
    static std::map<std::pair<QRgb, int>, std::unique_ptr<sAffinePotImages>> cache;
    std::unique_ptr<sAffinePotImages>& images = cache[{Colour.rgba(), StandardSize}];
    if (!images)
    {
        const int side = SIDES[StandardSize];
        const int margin = std::max(1, side / 16);
        const int knob = side - 2 * margin;
        images = std::make_unique<sAffinePotImages>(Dial(knob, Colour, QColor(20, 20, 20)),
                                                    Dial(knob, Colour, QColor(255, 165, 0)), Disabled(knob),
                                                    Pointer(knob), STEPS, POINTER_OFFSET, margin, margin, STEP);
    }
    return images.get();
}

void cRotaryImageCache::Apply(cRotaryWidget* Rotary, QColor Colour, int StandardSize)
{
    sAffinePotImages* images = GetImages(Colour, StandardSize);
    if (Rotary != nullptr && images != nullptr)
    {
        Rotary->SetAffinePotImages(images, true);
    }
}
