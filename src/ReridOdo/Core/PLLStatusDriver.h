#pragma once

#include "TVNet/Core/SwitchBaseDriver.h"

class cClockSourceSelectorDriver;

// "PLL Locked Source": whether the rack's PLL is locked. Only messages to the
// switch write it, so it reports locked.
class cPLLStatusDriver : public cSwitchBaseDriver
{
public:
    static constexpr const char* OBJECT_NAME = "PLL Locked Source";

    explicit cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver);

    UBYTE ReadSwitch() override { return mState; }
    void WriteSwitch(UBYTE state) override { mState = state; }

    cClockSourceSelectorDriver* GetClockDriver() const { return mClockDriver; }

private:
    UBYTE mState = 1;
    cClockSourceSelectorDriver* mClockDriver;
};
