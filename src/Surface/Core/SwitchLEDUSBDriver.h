#pragma once

class cSurfaceHardwareDiscovery;
class cUSBManager;
class cDiagnosticModeManager;

// The surface's switches and LEDs.
//
// Not finished: it keeps the surface lock only; the switches and LEDs come
// with the surface hardware controls.
class cSwitchLEDUSBDriver
{
public:
    cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager, bool compact,
                        cDiagnosticModeManager* diagnosticModeManager);

    bool IsCompact() const { return mCompact; }
    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

private:
    bool mCompact;
    bool mSurfaceLock = false;
};
