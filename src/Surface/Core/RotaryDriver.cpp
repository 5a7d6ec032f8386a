#include "Surface/Core/RotaryDriver.h"

cRotaryDriver::cRotaryDriver(const char* name, UWORD minimum, UWORD maximum, cRotaryUSBDriver* usbDriver, UBYTE id,
                             bool enabled, UBYTE)
    : cContinuousControllerDriver(name, minimum, maximum, false, true),
      mStepper(usbDriver, id, enabled, maximum > minimum ? UWORD(maximum - minimum) : 0)
{
    mStepper.Write(minimum, minimum, maximum);
}

UWORD cRotaryDriver::ReadControllerValue()
{
    if (mStepper.IsEnabled())
    {
        mStepper.Step(mStepper.TakeSteps(), mMinimum, mMaximum);
    }
    return mLevelType && mStepper.GetValue() == mMinimum ? 0 : mStepper.GetValue();
}

void cRotaryDriver::WriteControllerValue(UWORD value)
{
    mStepper.Write(value, mMinimum, mMaximum);
}

void cRotaryDriver::WriteControllerRange(UWORD minimum, UWORD maximum, bool nullAtMinimum)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, nullAtMinimum);
    mStepper.SetRange(mRange);
}
