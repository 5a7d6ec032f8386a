#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cRotaryUSBDriver;

// What every surface rotary driver shares: its identifier's step count on
// the rotary USB driver, the value it moves within the range, and the
// enabled flag.
class cRotaryStepper
{
public:
    cRotaryStepper(cRotaryUSBDriver* usbDriver, UBYTE id, bool enabled, UWORD range);

    // A step per detent that crosses the range in about 85 detents.
    static UWORD CalculateRotaryScaleFactor(UWORD range);

    SBYTE TakeSteps();
    void Step(int steps, UWORD minimum, UWORD maximum);
    void Write(UWORD value, UWORD minimum, UWORD maximum);
    void SetRange(UWORD range) { mStep = CalculateRotaryScaleFactor(range); }
    void SetEnabled(bool enabled);

    bool IsEnabled() const { return mEnabled; }
    UWORD GetValue() const { return mValue; }
    UWORD GetStep() const { return mStep; }
    UBYTE GetId() const { return mId; }

private:
    cRotaryUSBDriver* mUSBDriver;
    UBYTE mId;
    bool mEnabled;
    UWORD mValue = 0;
    UWORD mStep;
};
