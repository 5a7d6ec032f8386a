#pragma once

#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

class cUserControl;

// A user-control driver that also takes encoder deltas: small ranges need
// several delta units per step, large ranges move faster the faster the
// encoder turns.
class cUserControlCCDeltaDriver : public cContinuousControllerWithDeltaDriver
{
public:
    static constexpr UWORD LARGE_RANGE_THRESHOLD = 136;
    static constexpr UBYTE MAX_STEPS_DIVISOR = 10;

    cUserControlCCDeltaDriver(cUserControl* Control, const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType,
                              bool Create);

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerDelta(SWORD delta) override;

    void ApplyDeltaForSmallRange(UWORD Span, SWORD Delta);
    void ApplyDeltaForLargeRange(double Span, SWORD Delta);
    // The steps a delta moves over a large span: its own count when slow, a
    // growing share of the span when fast.
    static int AcceleratedSteps(double Span, SWORD Delta);
    // Moves the value by Steps in the direction of Delta's sign, at least one
    // step until a bound is reached.
    void ApplyRawModifierInt(SWORD Delta, int Steps);

    SWORD GetAccumulator() const { return mAccumulator; }
    cUserControl* GetControl() const { return mControl; }

private:
    cUserControl* mControl;
    SWORD mAccumulator = 0;
};
