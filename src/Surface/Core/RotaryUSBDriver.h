#pragma once

#include <memory>

class cRotaryWithDeltaAndInformWatchDriver;
class cSurfaceHardwareDiscovery;
class cUSBManager;
class cSwitchLEDUSBDriver;

// The surface's rotaries.
//
// Not finished: it keeps the surface lock and the two touch-screen rotaries
// only; the other rotaries and the USB side come with the surface hardware
// controls.
class cRotaryUSBDriver
{
public:
    cRotaryUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager,
                     cSwitchLEDUSBDriver* switchLEDDriver);
    ~cRotaryUSBDriver();

    void SetSurfaceLock(bool locked) { mSurfaceLock = locked; }
    bool GetSurfaceLock() const { return mSurfaceLock; }

private:
    bool mSurfaceLock = false;
    // The rotaries beside the two touch screens, which the touch controls borrow.
    std::unique_ptr<cRotaryWithDeltaAndInformWatchDriver> mProcessingTFTRotary;
    std::unique_ptr<cRotaryWithDeltaAndInformWatchDriver> mSettingsTFTRotary;
};
