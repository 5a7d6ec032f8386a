#pragma once

#include <QColor>

struct sAffinePotImages;
class cRotaryWidget;

// The touch screen's image sets of coloured rotaries, painted once per colour
// and standard size and kept for the whole run: 135 steps of 2 degrees, the
// pointer image turned by 225 degrees to start at the 7:30 position.
class cRotaryImageCache
{
public:
    static constexpr int STEPS = 135;
    static constexpr int POINTER_OFFSET = 225;
    static constexpr int STEP = 2;

    // Null, traced, for a size that is not a standard one. GUI thread.
    static sAffinePotImages* GetImages(QColor Colour, int StandardSize);
    // Gives the rotary the set and its fixed size.
    static void Apply(cRotaryWidget* Rotary, QColor Colour, int StandardSize);
};
