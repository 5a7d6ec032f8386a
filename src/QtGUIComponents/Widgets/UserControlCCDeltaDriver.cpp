#include "QtGUIComponents/Widgets/UserControlCCDeltaDriver.h"

#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/UserControlCCDriver.h"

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
    mStepper.Apply(*this, delta);
}
