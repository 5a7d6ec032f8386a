#pragma once

#include "TVNet/Core/LEDBaseDriver.h"

class cSwitchLEDUSBDriver;

// One surface LED: a bit mask at a position of the switch and LED USB
// driver's LED image.
class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    // diagnosticId names the rotary the LED belongs to, -1 for none.
    cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UWORD position, UBYTE mask,
                      int diagnosticId);

    void WriteLed(UBYTE state) override;
    void SetEnabled(bool enabled);
    bool IsLit() const { return mLit; }

private:
    void Show();

    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    UWORD mPosition;
    UBYTE mMask;
    bool mEnabled = true;
    bool mLit = false;
};
