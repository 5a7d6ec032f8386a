#pragma once

// The global screen scaling factor: forms are designed at 1024 x 768 and drawn
// at that size times the factor. The application fixes it at start-up and
// whenever the touch-screen window is re-created.
class cScreenScaling
{
public:
    static constexpr int DESIGN_SCREEN_WIDTH = 1024;
    static constexpr int DESIGN_SCREEN_HEIGHT = 768;

    static double GetScalingFactor() { return mScreenScalingFactor; }
    // Also derives the QML font factor from the application's device pixel ratio.
    static void SetScalingFactor(double Factor);
    static double GetQMLFontScalingFactor() { return mQMLFontScalingFactor; }
    // Font managers are initialised with the factor divided by this.
    static double GetPlatformDpiFontScale() { return 1.0; }
    static void SetPixelDensity(double Density) { mPixelDensity = Density; }
    static double GetPixelDenisty() { return mPixelDensity; }

private:
    static inline double mScreenScalingFactor = 1.0;
    static inline double mQMLFontScalingFactor = 1.0;
    static inline double mPixelDensity = 1.0;
};
