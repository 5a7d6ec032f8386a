#pragma once

#include <QColor>
#include <QMetaType>

// The colours of a graph's scale lines. A value type that QML reads.
class cGraphLineColours
{
    Q_GADGET
    Q_PROPERTY(QColor scaleMajor READ GetScaleMajor CONSTANT)
    Q_PROPERTY(QColor scaleMinor READ GetScaleMinor CONSTANT)

public:
    cGraphLineColours() = default;
    cGraphLineColours(const QColor& scaleMajor, const QColor& scaleMinor)
        : mScaleMajor(scaleMajor), mScaleMinor(scaleMinor)
    {
    }

    QColor GetScaleMajor() const { return mScaleMajor; }
    QColor GetScaleMinor() const { return mScaleMinor; }

private:
    QColor mScaleMajor;
    QColor mScaleMinor;
};

Q_DECLARE_METATYPE(cGraphLineColours)
