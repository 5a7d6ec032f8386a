#include "QtGUIComponents/Widgets/UserControlCCDriver.h"

#include "QtGUIComponents/Widgets/UserControl.h"

cUserControlCCDriver::cUserControlCCDriver(cUserControl* Control, const char* Name, UWORD Minimum, UWORD Maximum,
                                           bool LevelType)
    : cContinuousControllerDriver(Name, Minimum, Maximum, LevelType, true), mControl(Control)
{
}

UBYTE cUserControlCCDriver::ReadControllerTouched()
{
    return ReadTouched(mControl);
}

UWORD cUserControlCCDriver::ReadControllerValue()
{
    return ValueForPosition(*this, mControl->GetPosition());
}

void cUserControlCCDriver::WriteControllerValue(UWORD value)
{
    MoveToValue(*this, mControl, value);
}

UBYTE cUserControlCCDriver::ReadTouched(const cUserControl* Control)
{
    return Control->IsDragging() ? 1 : 0;
}

UWORD cUserControlCCDriver::ValueForPosition(const cContinuousControllerDriver& Driver, float Position)
{
    const float scaled = float(Driver.GetRange()) * Position;
    const double value = double(Driver.GetMinimum()) + (double(scaled) + 0.5);
    return Driver.EncodeLevelTypeValue(Driver.ClampValue(int(value)));
}

void cUserControlCCDriver::MoveToValue(const cContinuousControllerDriver& Driver, cUserControl* Control, UWORD Value)
{
    Control->UpdateToPos(Driver.GetFloatForUWORD(Driver.DecodeLevelTypeValue(Value)));
}
