#include "QZTCommon/ColourContrast.h"

#include <cmath>

double cColourContrast::LuminancePartial(double channel)
{
    const double s = channel / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double cColourContrast::Luminance(const QColor& colour)
{
    return 0.2126 * LuminancePartial(colour.red()) + 0.7152 * LuminancePartial(colour.green()) +
           0.0722 * LuminancePartial(colour.blue());
}

double cColourContrast::ContrastRatio(const QColor& first, const QColor& second)
{
    return (Luminance(first) + 0.05) / (Luminance(second) + 0.05);
}
