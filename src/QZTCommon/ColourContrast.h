#pragma once

#include <QColor>

// Relative luminance and contrast ratio as the accessibility guidelines
// define them; the screens pick black or white text by them.
class cColourContrast
{
public:
    static double LuminancePartial(double channel);
    static double Luminance(const QColor& colour);
    // Not reordered: below 1 when the first colour is the darker one.
    static double ContrastRatio(const QColor& first, const QColor& second);
};
