#pragma once

#include "Surface/Core/SurfaceStripTypes.h"
#include "TVNet/Core/LEDBaseDriver.h"

class cSwitchLEDUSBDriver;

// One surface RGB LED: a colour nibble at a position of the LED image.
class cSurfaceRGBLEDDriver : public cLEDBaseDriver
{
public:
    cSurfaceRGBLEDDriver(const char* name, cSwitchLEDUSBDriver* switchLEDDriver, UWORD position, bool highNibble,
                         int diagnosticId);

    void WriteLed(UBYTE colour) override;
    void SetEnabled(bool enabled);
    UBYTE GetColour() const { return mColour; }

private:
    cSwitchLEDUSBDriver* mSwitchLEDDriver;
    UWORD mPosition;
    bool mHighNibble;
    bool mEnabled = true;
    UBYTE mColour = 0;
};
