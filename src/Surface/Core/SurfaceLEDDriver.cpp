#include "Surface/Core/SurfaceLEDDriver.h"

#include "Surface/Core/DiagnosticModeManager.h"
#include "Surface/Core/SwitchLEDUSBDriver.h"

cSurfaceLEDDriver::cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UWORD position, UBYTE mask,
                                     int diagnosticId)
    : cLEDBaseDriver(name), mSwitchLEDDriver(switchLEDDriver), mPosition(position), mMask(mask)
{
    mSwitchLEDDriver->SetLedValue(mPosition, mMask, false);
    if (cDiagnosticModeManager* diagnostics = mSwitchLEDDriver->GetDiagnosticModeManager())
    {
        diagnostics->RegisterLED(position, mask, diagnosticId);
    }
}

void cSurfaceLEDDriver::WriteLed(UBYTE state)
{
    mLit = state != 0;
    if (mEnabled)
    {
        Show();
    }
}

void cSurfaceLEDDriver::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    Show();
}

void cSurfaceLEDDriver::Show()
{
    mSwitchLEDDriver->SetLedValue(mPosition, mMask, mLit && mEnabled);
}
