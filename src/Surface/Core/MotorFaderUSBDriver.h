#pragma once

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "TVNet/Core/TVNetTypes.h"

class cSurfaceHardwareDiscovery;
class cUSBManager;
class cDiagnosticModeManager;

// The motor faders of one fader board.
//
// Not finished: no board is read, so there is no configuration; the faders
// come with the surface hardware controls.
class cMotorFaderUSBDriver
{
public:
    static constexpr int NO_FADER_TOUCHED = -1;

    cMotorFaderUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager* usbManager, eBank bank,
                         cDiagnosticModeManager* diagnosticModeManager);

    bool HasReadBoard() const { return mBoardRead; }
    UBYTE GetConfigurationByte() const { return mConfigurationByte; }
    eBank GetBank() const { return mBank; }

    // Unlocking forgets the fader that was touched while locked.
    void SetSurfaceLock(bool locked);
    bool GetSurfaceLock() const { return mSurfaceLock; }
    int GetTouchedFader() const { return mTouchedFader; }

private:
    eBank mBank;
    bool mBoardRead = false;
    UBYTE mConfigurationByte = 0;
    bool mSurfaceLock = false;
    int mTouchedFader = NO_FADER_TOUCHED;
};
