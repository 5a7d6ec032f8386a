#include "Surface/Core/RotaryUSBDriver.h"

#include "Surface/Core/RotaryWithDeltaAndInformWatchDriver.h"

cRotaryUSBDriver::cRotaryUSBDriver(const cSurfaceHardwareDiscovery&, cUSBManager*, cSwitchLEDUSBDriver*)
    : mProcessingTFTRotary(
          std::make_unique<cRotaryWithDeltaAndInformWatchDriver>("Control Surface Processing TFT Rotary", 0, 65535)),
      mSettingsTFTRotary(
          std::make_unique<cRotaryWithDeltaAndInformWatchDriver>("Control Surface Settings TFT Rotary", 0, 65535))
{
}

cRotaryUSBDriver::~cRotaryUSBDriver() = default;
