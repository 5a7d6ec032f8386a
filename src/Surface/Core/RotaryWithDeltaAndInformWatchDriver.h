#pragma once

#include "TVNet/Core/ContinuousControllerWithDeltaAndInformWatchDriver.h"

// A surface rotary that turns in steps and tells whether anybody follows it.
//
// Not finished: it keeps the last value written to it and never turns; reading
// the rotary through the USB driver comes with the surface hardware controls.
class cRotaryWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaAndInformWatchDriver
{
public:
    cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum);

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override { return mValue; }
    void WriteControllerValue(UWORD value) override { mValue = value; }
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD) override {}

private:
    UWORD mValue = 0;
};
