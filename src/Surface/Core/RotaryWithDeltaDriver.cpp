#include "Surface/Core/RotaryWithDeltaDriver.h"

cRotaryWithDeltaDriver::cRotaryWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum,
                                               cRotaryUSBDriver* usbDriver, UBYTE id, bool enabled)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, false, true),
      mStepper(usbDriver, id, enabled, maximum > minimum ? UWORD(maximum - minimum) : 0)
{
    mStepper.Write(minimum, minimum, maximum);
}

SWORD cRotaryWithDeltaDriver::ReadControllerDelta()
{
    mLastDelta = mStepper.TakeSteps();
    return mLastDelta;
}

UWORD cRotaryWithDeltaDriver::ReadControllerValue()
{
    if (mStepper.IsEnabled())
    {
        mStepper.Step(mLastDelta, mMinimum, mMaximum);
        mLastDelta = 0;
    }
    return mLevelType && mStepper.GetValue() == mMinimum ? 0 : mStepper.GetValue();
}

void cRotaryWithDeltaDriver::WriteControllerValue(UWORD value)
{
    mStepper.Write(value, mMinimum, mMaximum);
}

void cRotaryWithDeltaDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum)
{
    cContinuousControllerWithDeltaDriver::WriteControllerRange(minimum, maximum, nullAtMinimum);
    mStepper.SetRange(mRange);
}
