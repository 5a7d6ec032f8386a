#include "Surface/Core/RotaryWithDeltaAndInformWatchDriver.h"

cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum, cRotaryUSBDriver* usbDriver,
                                                                           UBYTE id, bool enabled)
    : cContinuousControllerWithDeltaAndInformWatchDriver(name, minimum, maximum, false),
      mStepper(usbDriver, id, enabled, maximum > minimum ? UWORD(maximum - minimum) : 0)
{
    mStepper.Write(minimum, minimum, maximum);
}

SWORD cRotaryWithDeltaAndInformWatchDriver::ReadControllerDelta()
{
    mLastDelta = mStepper.TakeSteps();
    return mLastDelta;
}

UWORD cRotaryWithDeltaAndInformWatchDriver::ReadControllerValue()
{
    if (mStepper.IsEnabled())
    {
        mStepper.Step(mLastDelta, mMinimum, mMaximum);
        mLastDelta = 0;
    }
    return mLevelType && mStepper.GetValue() == mMinimum ? 0 : mStepper.GetValue();
}

void cRotaryWithDeltaAndInformWatchDriver::WriteControllerValue(UWORD value)
{
    mStepper.Write(value, mMinimum, mMaximum);
}

void cRotaryWithDeltaAndInformWatchDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum)
{
    cContinuousControllerWithDeltaAndInformWatchDriver::WriteControllerRange(minimum, maximum, nullAtMinimum);
    mStepper.SetRange(mRange);
}
