#pragma once

// Not finished: the factor is fixed at the 1024 x 768 design until the widget
// toolkit measures the screen.
class cScreenScaling
{
public:
    static double GetScalingFactor() { return 1.0; }
};
