#pragma once

#include "Surface/Core/RotaryStepper.h"
#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

// A surface rotary that reports its detents as well as moving its value.
class cRotaryWithDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* usbDriver, UBYTE id,
                           bool enabled);

    UBYTE ReadControllerTouched() override { return 0; }
    SWORD ReadControllerDelta() override;
    void WriteControllerDelta(SWORD) override {}
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum) override;
    void SetEnabled(bool enabled) { mStepper.SetEnabled(enabled); }

private:
    cRotaryStepper mStepper;
    SBYTE mLastDelta = 0;
};
