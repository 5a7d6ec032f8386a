#include "QtGUIComponents/Widgets/UserControlCCDeltaDriver.h"

#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/UserControlCCDriver.h"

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

cUserControlCCDeltaDriver::cUserControlCCDeltaDriver(cUserControl* Control, const char* Name, UWORD Minimum,
                                                     UWORD Maximum, bool LevelType, bool Create)
    : cContinuousControllerWithDeltaDriver(Name, Minimum, Maximum, LevelType, Create), mControl(Control)
{
}

UBYTE cUserControlCCDeltaDriver::ReadControllerTouched()
{
    return cUserControlCCDriver::ReadTouched(mControl);
}

UWORD cUserControlCCDeltaDriver::ReadControllerValue()
{
    return cUserControlCCDriver::ValueForPosition(*this, mControl->GetPosition());
}

void cUserControlCCDeltaDriver::WriteControllerValue(UWORD value)
{
    cUserControlCCDriver::MoveToValue(*this, mControl, value);
}

void cUserControlCCDeltaDriver::WriteControllerDelta(SWORD delta)
{
    const UWORD span = UWORD(GetMaximum() - GetMinimum());
    if (span == 0)
    {
        return;
    }
    if (span >= LARGE_RANGE_THRESHOLD)
    {
        ApplyDeltaForLargeRange(double(span), delta);
    }
    else
    {
        ApplyDeltaForSmallRange(span, delta);
    }
}

void cUserControlCCDeltaDriver::ApplyDeltaForSmallRange(UWORD Span, SWORD Delta)
{
    if (Span == 0)
    {
        return;
    }
    const int divisor = std::min<int>(MAX_STEPS_DIVISOR, LARGE_RANGE_THRESHOLD / Span);
    mAccumulator = SWORD(mAccumulator + Delta);
    if (mAccumulator >= divisor)
    {
        ApplyRawModifierInt(Delta, mAccumulator / divisor);
        mAccumulator = SWORD(mAccumulator % divisor);
    }
    else if (mAccumulator <= -divisor)
    {
        ApplyRawModifierInt(Delta, -mAccumulator / divisor);
        mAccumulator = SWORD(-((-mAccumulator) % divisor));
    }
}

int cUserControlCCDeltaDriver::AcceleratedSteps(double Span, SWORD Delta)
{
    const int n = std::abs(int(Delta));
    if (n <= 2)
    {
        return n;
    }
    const double share = std::max(n / Span, MinimumFraction(n));
    return int(share * Span + 0.5);
}

void cUserControlCCDeltaDriver::ApplyDeltaForLargeRange(double Span, SWORD Delta)
{
    ApplyRawModifierInt(Delta, AcceleratedSteps(Span, Delta));
}

void cUserControlCCDeltaDriver::ApplyRawModifierInt(SWORD Delta, int Steps)
{
    const bool down = Delta < 0;
    const int old = ReadControllerValue();
    const int target = down ? std::max<int>(GetMinimum(), old - Steps) : std::min<int>(GetMaximum(), old + Steps);
    WriteControllerValue(UWORD(target));
    // A step too small to move the position by one value still moves one.
    if (ReadControllerValue() == old)
    {
        if (down && old > GetMinimum())
        {
            WriteControllerValue(UWORD(old - 1));
        }
        else if (!down && old < GetMaximum())
        {
            WriteControllerValue(UWORD(old + 1));
        }
    }
}
