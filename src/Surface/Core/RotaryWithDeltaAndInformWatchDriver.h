#pragma once

#include "Surface/Core/RotaryStepper.h"
#include "TVNet/Core/ContinuousControllerWithDeltaAndInformWatchDriver.h"

// A surface rotary that reports its detents and tells whether anybody follows it.
class cRotaryWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaAndInformWatchDriver
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* usbDriver,
                                         UBYTE id, bool enabled);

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
