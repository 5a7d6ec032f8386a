#pragma once

class cSurfaceHardwareDiscovery;
class cUSBManager;
class cSwitchLEDUSBDriver;

// The surface's rotaries.
//
// Not finished: it keeps the surface lock only; the rotaries come with the
// surface hardware controls.
class cRotaryUSBDriver
{
public:
    cRotaryUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager,
                     cSwitchLEDUSBDriver* switchLEDDriver);

    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

private:
    bool mSurfaceLock = false;
};
