#pragma once

#include "TVNet/Core/SwitchBaseDriver.h"

class cSurfaceClockSourceSelectorDriver;

// "Surface PLL Locked": whether the surface's PLL is locked. Only messages to
// the switch write it, so it reports locked.
class cSurfacePLLStatusDriver : public cSwitchBaseDriver
{
public:
    static constexpr const char* OBJECT_NAME = "Surface PLL Locked";

    explicit cSurfacePLLStatusDriver(cSurfaceClockSourceSelectorDriver* clockDriver);

    UBYTE ReadSwitch() override { return mState; }
    void WriteSwitch(UBYTE state) override { mState = state; }

    cSurfaceClockSourceSelectorDriver* GetClockDriver() const { return mClockDriver; }

private:
    UBYTE mState = 1;
    cSurfaceClockSourceSelectorDriver* mClockDriver;
};
