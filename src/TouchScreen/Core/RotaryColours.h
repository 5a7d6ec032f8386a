#pragma once

#include <QColor>
#include <QMetaType>

// The colours of a rotary control. A value type that QML reads.
class cRotaryColours
{
    Q_GADGET
    Q_PROPERTY(QColor tickColour READ GetTickColour CONSTANT)
    Q_PROPERTY(QColor arcColour READ GetArcColour CONSTANT)

public:
    cRotaryColours() = default;
    cRotaryColours(const QColor& tickColour, const QColor& arcColour) : mTickColour(tickColour), mArcColour(arcColour)
    {
    }

    QColor GetTickColour() const { return mTickColour; }
    QColor GetArcColour() const { return mArcColour; }

private:
    QColor mTickColour;
    QColor mArcColour;
};

Q_DECLARE_METATYPE(cRotaryColours)
