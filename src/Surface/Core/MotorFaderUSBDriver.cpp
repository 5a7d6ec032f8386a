#include "Surface/Core/MotorFaderUSBDriver.h"

cMotorFaderUSBDriver::cMotorFaderUSBDriver(const cSurfaceHardwareDiscovery&, cUSBManager*, eBank bank,
                                           cDiagnosticModeManager*)
    : mBank(bank)
{
}

void cMotorFaderUSBDriver::SetSurfaceLock(bool locked)
{
    mSurfaceLock = locked;
    if (!locked)
    {
        mTouchedFader = NO_FADER_TOUCHED;
    }
}
