#include "TVNet/Core/MultiCCDriverChild.h"

#include "TVNet/Core/MultiContinuousControllerDriverBase.h"

cMultiCCDriverChild::cMultiCCDriverChild(cMultiContinuousControllerDriverBase* owner, UBYTE index, const char* name)
    : cContinuousControllerDriver(name, 0, 0xFFFF, false, true), mOwner(owner), mIndex(index)
{
    CalculateRotaryScaleFactor();
}

UWORD cMultiCCDriverChild::ReadControllerValue()
{
    return mOwner->ReadControllerValue(mIndex);
}

void cMultiCCDriverChild::WriteControllerValue(UWORD value)
{
    mValue = ClampValue(value);
}

void cMultiCCDriverChild::WriteControllerRange(UWORD minimum, UWORD maximum, bool levelType)
{
    cContinuousControllerDriver::WriteControllerRange(minimum, maximum, levelType);
    CalculateRotaryScaleFactor();
}

void cMultiCCDriverChild::SetRange(UWORD minimum, UWORD maximum, bool levelType)
{
    WriteControllerRange(minimum, maximum, levelType);
}

void cMultiCCDriverChild::CalculateRotaryScaleFactor()
{
    const int factor = int(double(mRange) * 3.0 / 256.0 + 0.5);
    mRotaryScaleFactor = UWORD(factor < 1 ? 1 : (factor > 256 ? 256 : factor));
}

void cMultiCCDriverChild::StepValue(SBYTE delta)
{
    mValue = ClampValue(int(mValue) + int(delta) * int(mRotaryScaleFactor));
}
