#include "QtGUIComponents/Widgets/ControllerDeltaStepper.h"

#include "TVNet/Core/ContinuousControllerDriver.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The least share of the span that a fast turn of N units moves.
double MinimumFraction(int N)
{
    const UBYTE aboveTwelve = UBYTE(N - 12);
    const UBYTE aboveTwentySix = UBYTE(N - 26);
    if (N <= 3)
    {
        return 0.0001;
    }
    switch (N)
    {
    case 4:
        return 0.00033;
    case 5:
        return 0.001;
    case 6:
        return 0.0033;
    case 7:
        return 0.01;
    case 8:
        return 0.02;
    case 9:
    case 10:
        return 0.04;
    case 11:
    case 12:
        return 0.06;
    default:
        break;
    }
    if (N <= 26)
    {
        return 0.06 + 0.007 * aboveTwelve;
    }
    return 0.06 + 0.007 * aboveTwelve + 0.01 * aboveTwentySix;
}
} // namespace

void cControllerDeltaStepper::Apply(cContinuousControllerDriver& driver, SWORD delta)
{
    const UWORD span = UWORD(driver.GetMaximum() - driver.GetMinimum());
    if (span == 0)
    {
        return;
    }
    if (span >= LARGE_RANGE_THRESHOLD)
    {
        Step(driver, delta, AcceleratedSteps(double(span), delta));
    }
    else
    {
        ApplyToSmallRange(driver, span, delta);
    }
}

void cControllerDeltaStepper::ApplyToSmallRange(cContinuousControllerDriver& driver, UWORD span, SWORD delta)
{
    const int divisor = std::min<int>(MAX_STEPS_DIVISOR, LARGE_RANGE_THRESHOLD / span);
    mAccumulator = SWORD(mAccumulator + delta);
    if (mAccumulator >= divisor)
    {
        Step(driver, delta, mAccumulator / divisor);
        mAccumulator = SWORD(mAccumulator % divisor);
    }
    else if (mAccumulator <= -divisor)
    {
        Step(driver, delta, -mAccumulator / divisor);
        mAccumulator = SWORD(-((-mAccumulator) % divisor));
    }
}

int cControllerDeltaStepper::AcceleratedSteps(double span, SWORD delta)
{
    const int n = std::abs(int(delta));
    if (n <= 2)
    {
        return n;
    }
    const double share = std::max(n / span, MinimumFraction(n));
    return int(share * span + 0.5);
}

void cControllerDeltaStepper::Step(cContinuousControllerDriver& driver, SWORD delta, int steps)
{
    const bool down = delta < 0;
    const int old = driver.ReadControllerValue();
    const int target = down ? std::max<int>(driver.GetMinimum(), old - steps)
                            : std::min<int>(driver.GetMaximum(), old + steps);
    driver.WriteControllerValue(UWORD(target));
    // A step too small to move the position by one value still moves one.
    if (driver.ReadControllerValue() == old)
    {
        if (down && old > driver.GetMinimum())
        {
            driver.WriteControllerValue(UWORD(old - 1));
        }
        else if (!down && old < driver.GetMaximum())
        {
            driver.WriteControllerValue(UWORD(old + 1));
        }
    }
}
