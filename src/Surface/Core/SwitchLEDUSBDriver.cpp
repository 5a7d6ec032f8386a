#include "Surface/Core/SwitchLEDUSBDriver.h"

#include "QZTCommon/Surface/SurfaceHardwareDiscoveryBase.h"
#include "Surface/Core/ChannelGRMeterDisplay.h"
#include "Surface/Core/SurfaceHardwareDiscovery.h"
#include "Surface/Core/SurfaceLEDDriver.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>
#include <cstdio>

cSwitchLEDUSBDriver::cSwitchLEDUSBDriver(const cSurfaceHardwareDiscovery& hardwareDiscovery, cUSBManager*, bool compact,
                                         cDiagnosticModeManager* diagnosticModeManager)
    : mCompact(compact), mDiagnosticModeManager(diagnosticModeManager),
      mProcessingTFTLED(std::make_unique<cSurfaceLEDDriver>("Control Surface Processing TFT LED", *this)),
      mSettingsTFTLED(std::make_unique<cSurfaceLEDDriver>("Control Surface Settings TFT LED", *this))
{
    const int strips = std::min<int>(hardwareDiscovery.GetTotalNumberOfStrips(), NUMBER_OF_STRIPS);
    for (int strip = 0; strip < strips; ++strip)
    {
        char name[40];
        std::snprintf(name, sizeof(name), "Control Surface GR Meter %02d", strip + 1);
        mGRMeters.push_back(std::make_unique<cChannelGRMeterDisplay>(name, this, UBYTE(strip), compact));
    }
}

cSwitchLEDUSBDriver::~cSwitchLEDUSBDriver() = default;

bool cSwitchLEDUSBDriver::IsStrip(UBYTE strip)
{
    if (strip >= NUMBER_OF_STRIPS)
    {
        TRACE_ERROR("No surface strip %d", strip);
        return false;
    }
    return true;
}

void cSwitchLEDUSBDriver::SetLCDisplayColour(UBYTE strip, eLCDBacklightColours colour)
{
    if (IsStrip(strip))
    {
        mBacklights[strip] = colour;
    }
}

void cSwitchLEDUSBDriver::SetChannelPeakLED(UBYTE strip, bool on)
{
    if (IsStrip(strip))
    {
        mPeakLEDs[strip] = on;
        ++mPeakLEDWrites[strip];
    }
}

void cSwitchLEDUSBDriver::SetGRMeterLEDs(UBYTE meter, UBYTE step)
{
    if (IsStrip(meter))
    {
        mGRMeterSteps[meter] = step;
    }
}

eLCDBacklightColours cSwitchLEDUSBDriver::GetLCDisplayColour(UBYTE strip) const
{
    return strip < NUMBER_OF_STRIPS ? mBacklights[strip] : LCD_BACKLIGHT_NO_COLOUR;
}

bool cSwitchLEDUSBDriver::GetChannelPeakLED(UBYTE strip) const
{
    return strip < NUMBER_OF_STRIPS && mPeakLEDs[strip];
}

int cSwitchLEDUSBDriver::GetChannelPeakLEDWrites(UBYTE strip) const
{
    return strip < NUMBER_OF_STRIPS ? mPeakLEDWrites[strip] : 0;
}

UBYTE cSwitchLEDUSBDriver::GetGRMeterStep(UBYTE meter) const
{
    return meter < NUMBER_OF_STRIPS ? mGRMeterSteps[meter] : 0;
}
