#pragma once

#include "TVNet/Core/MultiContinuousControllerDriverBase.h"

class cRotaryUSBDriver;

// One surface encoder feeding several functions (the children "<name> -
// Child NN"); the named switch or switch manager's value chooses the
// function the encoder moves.
class cQZTMultiContinuousControllerDriver : public cMultiContinuousControllerDriverBase
{
public:
    // Every function starts enabled, over the full range.
    cQZTMultiContinuousControllerDriver(const char* name, UBYTE functions, const char* functionSwitchName,
                                        cRotaryUSBDriver* rotaryUSBDriver, UBYTE rotaryId);

    // The encoder's detents since the last read; 0 without a rotary driver.
    SBYTE GetRotaryDelta() override;
    // A function index at or above the function count is ignored.
    void SetNumberOfLEDBarLEDs(UBYTE child, UBYTE count);

    UBYTE GetRotaryId() const { return mRotaryId; }

private:
    cRotaryUSBDriver* mRotaryUSBDriver;
    UBYTE mRotaryId;
};
