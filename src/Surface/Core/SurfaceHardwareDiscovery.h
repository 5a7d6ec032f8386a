#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;

// The model of this surface and its processing board's configuration.
//
// The editor has no board to ask: the model is the offline surface's, from
// the settings ("Setup/ConsoleID", KS-1 when missing), and no configuration
// is read. Not finished: reading the model and configuration from the board
// comes with the surface hardware.
class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase
{
public:
    explicit cSurfaceHardwareDiscovery(cUSBManager* usbManager);

    bool HasReadConfiguration() const { return mConfigurationRead; }
    UBYTE GetConfigurationByte() const { return mConfigurationByte; }

private:
    bool mConfigurationRead = false;
    UBYTE mConfigurationByte = 0;
};
