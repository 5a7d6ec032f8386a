#pragma once

#include <memory>

class cSurfaceHardwareDiscovery;
class cSurfaceLEDDriver;
class cUSBManager;
class cDiagnosticModeManager;

// The surface's switches and LEDs.
//
// Not finished: it keeps the surface lock and the two touch-screen LEDs only;
// the other switches and LEDs and the LED image come with the surface
// hardware controls.
class cSwitchLEDUSBDriver
{
public:
    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager, bool compact,
                        cDiagnosticModeManager* diagnosticModeManager);
    ~cSwitchLEDUSBDriver();

    bool IsCompact() const { return mCompact; }
    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

private:
    bool mCompact;
    bool mSurfaceLock = false;
    // The LEDs beside the two touch screens, which their rotaries light.
    std::unique_ptr<cSurfaceLEDDriver> mProcessingTFTLED;
    std::unique_ptr<cSurfaceLEDDriver> mSettingsTFTLED;
};
