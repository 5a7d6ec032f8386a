#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "TVNet/Core/TVNetTypes.h"

class cUSBManager;

// The model of this surface and its processing board's configuration.
//
// The editor has no board to ask: the model and its board identifier come
// from the settings ("Setup/ConsoleID", KS-1 for anything else).
// Not finished: the one USB manager pass that marks the configuration read.
class cSurfaceHardwareDiscovery : public cSurfaceHardwareDiscoveryBase
{
public:
    explicit cSurfaceHardwareDiscovery(cUSBManager* usbManager);

    bool HasReadConfiguration() const { return mConfigurationRead; }
    UBYTE GetConfigurationByte() const { return mConfigurationByte; }
    // The processing board's identifier, which names the model.
    UBYTE GetBoardIdentifier() const { return mBoardIdentifier; }

private:
    bool mConfigurationRead = false;
    UBYTE mConfigurationByte = 0;
    UBYTE mBoardIdentifier = 0;
};
