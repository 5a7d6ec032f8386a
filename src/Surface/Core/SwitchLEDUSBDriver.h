#pragma once

#include "QZTCommon/Surface/LCDBacklightColours.h"
#include "TVNet/Core/TVNetTypes.h"

#include <memory>
#include <vector>

class cSurfaceHardwareDiscovery;
class cSurfaceLEDDriver;
class cUSBManager;
class cDiagnosticModeManager;
class cChannelGRMeterDisplay;

// The surface's switches and LEDs.
//
// Not finished: it keeps the surface lock, the two touch-screen LEDs, one
// gain-reduction meter per strip and what each strip's backlight, peak LED and
// gain-reduction LEDs are set to; the
// other switches and LEDs and the LED image come with the surface hardware
// controls.
class cSwitchLEDUSBDriver
{
public:
    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager, bool compact,
                        cDiagnosticModeManager* diagnosticModeManager);
    ~cSwitchLEDUSBDriver();

    bool IsCompact() const { return mCompact; }
    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

    // The most strips a surface has.
    static constexpr int NUMBER_OF_STRIPS = 36;

    // Strips outside the surface are traced and dropped.
    void SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour);
    void SetChannelPeakLED(UBYTE strip, bool on);
    void SetGRMeterLEDs(UBYTE meter, UBYTE step);
    eLCDBacklightColours GetLCDisplayColour(UBYTE strip) const;
    bool GetChannelPeakLED(UBYTE strip) const;
    // How often the strip's peak LED has been written.
    int GetChannelPeakLEDWrites(UBYTE strip) const;
    UBYTE GetGRMeterStep(UBYTE meter) const;
    cDiagnosticModeManager* GetDiagnosticModeManager() const { return mDiagnosticModeManager; }

    // Whether the PEQ width keys latch, as the preferences set it.
    void SetPEQWidthSwitchDriverLatching(bool latching) { mPEQWidthLatching = latching; }
    bool GetPEQWidthSwitchDriverLatching() const { return mPEQWidthLatching; }

private:
    static bool IsStrip(UBYTE strip);

    bool mCompact;
    cDiagnosticModeManager* mDiagnosticModeManager;
    eLCDBacklightColours mBacklights[NUMBER_OF_STRIPS] = {};
    bool mPeakLEDs[NUMBER_OF_STRIPS] = {};
    int mPeakLEDWrites[NUMBER_OF_STRIPS] = {};
    UBYTE mGRMeterSteps[NUMBER_OF_STRIPS] = {};
    std::vector<std::unique_ptr<cChannelGRMeterDisplay>> mGRMeters;
    bool mSurfaceLock = false;
    bool mPEQWidthLatching = false;
    // The LEDs beside the two touch screens, which their rotaries light.
    std::unique_ptr<cSurfaceLEDDriver> mProcessingTFTLED;
    std::unique_ptr<cSurfaceLEDDriver> mSettingsTFTLED;
};
