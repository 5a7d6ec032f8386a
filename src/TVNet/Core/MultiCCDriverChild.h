#pragma once

#include "TVNet/Core/ContinuousControllerDriver.h"

class cMultiContinuousControllerDriverBase;

// One continuous controller of a multi-controller: its value moves with the
// shared encoder while it is the assigned child.
class cMultiCCDriverChild : public cContinuousControllerDriver
{
public:
    // Range 0 to 0xFFFF, not a level; its own cContinuousController when named.
    cMultiCCDriverChild(cMultiContinuousControllerDriverBase* owner, UBYTE index, const char* name);

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    // Stores the value limited to the range; no level-type decoding.
    void WriteControllerValue(UWORD value) override;
    void WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType) override;

    void SetRange(UWORD minimum, UWORD maximum, bool levelType);
    // About 85 encoder steps sweep the range; 1 to 256 per step.
    void CalculateRotaryScaleFactor();
    void SetNumberOfLEDBarLEDs(UBYTE count) { mNumberOfLEDBarLEDs = count; }
    // Moves the value by encoder steps, within the range.
    void StepValue(SBYTE delta);

    UBYTE GetIndex() const { return mIndex; }
    UWORD GetValue() const { return mValue; }
    UWORD GetRotaryScaleFactor() const { return mRotaryScaleFactor; }
    UWORD GetNumberOfLEDBarLEDs() const { return mNumberOfLEDBarLEDs; }

private:
    cMultiContinuousControllerDriverBase* mOwner;
    UBYTE mIndex;
    UWORD mValue = 0;
    UWORD mRotaryScaleFactor = 1;
    UWORD mNumberOfLEDBarLEDs = 0;
};
