#include "Surface/Core/SwitchLEDUSBDriver.h"

#include "Surface/Core/SurfaceLEDDriver.h"

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery&, cUSBManager*, bool compact,
                                         cDiagnosticModeManager*)
    : mCompact(compact),
      mProcessingTFTLED(std::make_unique<cSurfaceLEDDriver>("Control Surface Processing TFT LED", *this)),
      mSettingsTFTLED(std::make_unique<cSurfaceLEDDriver>("Control Surface Settings TFT LED", *this))
{
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver() = default;
