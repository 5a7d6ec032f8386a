#include "Surface/Core/SurfaceRGBLEDDriver.h"

#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"

cSurfaceRGBLEDDriver::cSurfaceRGBLEDDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UWORD position,
                                           bool highNibble, int diagnosticId)
    : cLEDBaseDriver(name), mSwitchLEDDriver(switchLEDDriver), mPosition(position), mHighNibble(highNibble)
{
    mSwitchLEDDriver->SetRGBLEDValue(mPosition, mHighNibble, eRGBLEDColours(0));
    if (cDiagnosticModeManager* diagnostics = mSwitchLEDDriver->GetDiagnosticModeManager())
    {
        diagnostics->RegisterRGBLED(position, highNibble, diagnosticId);
    }
}

void cSurfaceRGBLEDDriver::WriteLed(UBYTE colour)
{
    mColour = colour;
    if (mEnabled)
    {
        mSwitchLEDDriver->SetRGBLEDValue(mPosition, mHighNibble, eRGBLEDColours(mColour));
    }
}

void cSurfaceRGBLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    mSwitchLEDDriver->SetRGBLEDValue(mPosition, mHighNibble, eRGBLEDColours(enabled ? mColour : 0));
}
