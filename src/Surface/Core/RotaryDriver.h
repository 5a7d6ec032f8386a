#pragma once

#include "Surface/Core/RotaryStepper.h"
#include "TVNet/Core/ContinuousControllerDriver.h"

// A surface rotary that moves its value by detents within its range.
class cRotaryDriver : public cContinuousControllerDriver
{
public:
    cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* usbDriver, UBYTE id, bool enabled,
                  UBYTE unused = 0);

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum) override;
    void SetEnabled(bool enabled) { mStepper.SetEnabled(enabled); }
    bool IsEnabled() const { return mStepper.IsEnabled(); }
    UWORD GetStep() const { return mStepper.GetStep(); }

private:
    cRotaryStepper mStepper;
};
