#include "QtGUIComponents/Widgets/SwitchWidgetDriver.h"

#include "QtGUIComponents/Widgets/SwitchControl.h"

cSwitchWidgetDriver::cSwitchWidgetDriver(const char* Name, cSwitchControl* Control, QObject* parent)
    : QObject(parent), cSwitchBaseDriver(Name, true), mControl(Control)
{
    if (mControl != nullptr)
    {
        mControl->SetName(Name);
    }
}

cSwitchWidgetDriver::cSwitchWidgetDriver(cSwitchControl* Control, const char* Name)
    : cSwitchWidgetDriver(Name, Control, nullptr)
{
}

UBYTE cSwitchWidgetDriver::ReadSwitch()
{
    return mControl != nullptr ? mControl->GetCurrentState() : mValue;
}

void cSwitchWidgetDriver::WriteSwitch(UBYTE Value)
{
    const UBYTE old = ReadSwitch();
    SetSwitchValue(Value);
    emit Pressed(Value);
    if (Value != old)
    {
        emit StateChanged(Value);
    }
}

void cSwitchWidgetDriver::SetSwitchValue(UBYTE Value)
{
    if (mControl != nullptr)
    {
        mControl->SetState(Value);
    }
    else
    {
        mValue = Value;
    }
}
