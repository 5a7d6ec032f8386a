#include "QtGUIComponents/Widgets/DelayedContinuousControllerWithDelta.h"

#include "QtGUIComponents/Widgets/UserControlDelayedCCDeltaDriverQObject.h"

cDelayedContinuousControllerWithDelta::cDelayedContinuousControllerWithDelta(
    const char* name, cUserControlDelayedCCDeltaDriverQObject* driver, UWORD numberOfParameters)
    : cContinuousControllerWithDelta(name, driver, numberOfParameters), mDelayedDriver(driver)
{
}

void cDelayedContinuousControllerWithDelta::ActionTick()
{
    SlowDeltaGeneration();
    if (mFirstTick)
    {
        mFirstTick = false;
        mValue = mDelayedDriver->ReadControllerValue();
        mTouched = mDelayedDriver->ReadControllerTouched();
        mCountdown = 0;
        return;
    }
    const UWORD value = mDelayedDriver->ReadControllerValue();
    if (value != mValue)
    {
        mValue = value;
        mCountdown = QUIET_TICKS;
    }
    else if (mCountdown != 0 && --mCountdown == 0)
    {
        InformObjectsOfNewControllerValue();
    }
    const UBYTE touched = mDelayedDriver->ReadControllerTouched();
    if (touched != mTouched)
    {
        mTouched = touched;
        InformObjectsOfNewControllerTouched();
    }
}
