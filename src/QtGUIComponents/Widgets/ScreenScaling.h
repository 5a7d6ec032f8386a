#pragma once

// The global screen scaling factor: forms are designed at 1024 x 768 and drawn
// at that size times the factor. The application fixes it at start-up.
// Not finished: the platform's DPI font scale is fixed at 1 until the widget
// toolkit measures it.
class cScreenScaling
{
public:
    static double GetScalingFactor() { return mScalingFactor; }
    static void SetScalingFactor(double factor) { mScalingFactor = factor; }
    static double GetPlatformDpiFontScale() { return 1.0; }

private:
    static inline double mScalingFactor = 1.0;
};
