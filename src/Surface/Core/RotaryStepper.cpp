#include "Surface/Core/RotaryStepper.h"

#include "Surface/Core/RotaryUSBDriver.h"

#include <algorithm>

cRotaryStepper::cRotaryStepper(cRotaryUSBDriver* usbDriver, UBYTE id, bool enabled, UWORD range)
    : mUSBDriver(usbDriver), mId(id), mEnabled(enabled), mStep(CalculateRotaryScaleFactor(range))
{
}

UWORD cRotaryStepper::CalculateRotaryScaleFactor(UWORD range)
{
    return UWORD(std::clamp(int(range * 3 / 256.0 + 0.5), 1, 256));
}

SBYTE cRotaryStepper::TakeSteps()
{
    return mUSBDriver ? mUSBDriver->GetRotaryDelta(mId) : 0;
}

void cRotaryStepper::Step(int steps, UWORD minimum, UWORD maximum)
{
    if (steps != 0)
    {
        mValue = UWORD(std::clamp(int(mValue) + steps * int(mStep), int(minimum), int(maximum)));
    }
}

void cRotaryStepper::Write(UWORD value, UWORD minimum, UWORD maximum)
{
    mValue = UWORD(std::clamp(int(value), int(minimum), std::max(int(minimum), int(maximum))));
}

void cRotaryStepper::SetEnabled(bool enabled)
{
    mEnabled = enabled;
    if (mUSBDriver)
    {
        mUSBDriver->ResetRotaryDelta(mId);
    }
}
