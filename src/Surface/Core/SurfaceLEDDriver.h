#pragma once

#include "TVNet/Core/LEDBaseDriver.h"

class cSwitchLEDUSBDriver;

// One surface LED, driven through the switch and LED USB driver's image.
//
// Not finished: it remembers whether it is lit; writing the LED image comes
// with the switch and LED USB driver.
class cSurfaceLEDDriver : public cLEDBaseDriver
{
public:
    cSurfaceLEDDriver(const char* name, cSwitchLEDUSBDriver& switchLEDDriver);

    void WriteLed(UBYTE state) override { mLit = state != 0; }
    bool IsLit() const { return mLit; }

private:
    cSwitchLEDUSBDriver& mSwitchLEDDriver;
    bool mLit = false;
};
