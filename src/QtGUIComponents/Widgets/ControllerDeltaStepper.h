#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cContinuousControllerDriver;

// Turns encoder deltas into value steps of a controller: small ranges need
// several delta units per step, large ranges move faster the faster the
// encoder turns. The driver's own read and write operations move the value.
class cControllerDeltaStepper
{
public:
    static constexpr UWORD LARGE_RANGE_THRESHOLD = 136;
    static constexpr UBYTE MAX_STEPS_DIVISOR = 10;

    void Apply(cContinuousControllerDriver& driver, SWORD delta);
    // The steps a delta moves over a large span: its own count when slow, a
    // growing share of the span when fast.
    static int AcceleratedSteps(double span, SWORD delta);
    // Moves the value by steps in the direction of delta's sign, at least one
    // step until a bound is reached.
    static void Step(cContinuousControllerDriver& driver, SWORD delta, int steps);

    SWORD GetAccumulator() const { return mAccumulator; }

private:
    void ApplyToSmallRange(cContinuousControllerDriver& driver, UWORD span, SWORD delta);

    SWORD mAccumulator = 0;
};
