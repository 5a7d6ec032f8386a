#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "ReridOdo/Core/USBDriverBase.h"
#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;

// The model of this surface and its processing board's configuration.
//
// The editor has no board to ask: the model and its board identifier come
// from the settings ("Setup/ConsoleID", KS-1 for anything else). The one
// pass of the USB manager while it is built marks the configuration read
// only when the manager has a device.
class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase, public cUSBDriverBase
{
public:
    static constexpr UBYTE USB_PRIORITY = 32;

    explicit cSurfaceHardwareDiscovery(cUSBManager* usbManager);

    // Work until the read is marked done.
    bool USBSetup() override { return !mConfigurationRead; }
    void USBReturn() override { mConfigurationRead = true; }

    bool HasReadConfiguration() const { return mConfigurationRead; }
    // The processing board's identifier, which names the model.
    UBYTE GetBoardIdentifier() const { return mBoardIdentifier; }

private:
    bool mConfigurationRead = false;
    UBYTE mBoardIdentifier = 0;
};
