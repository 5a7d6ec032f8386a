#include "QtGUIComponents/Widgets/UserControlCCDeltaDriverQObject.h"

#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/UserControlDriverSetup.h"

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(const cTVCCFormat* Format, cUserControl* Control,
                                                                   const char* Name, UWORD Minimum, UWORD Maximum,
                                                                   bool LevelType,
                                                                   cExternalControllerManagerBase* Manager)
    : cUserControlCCDeltaDriverQObject(Format, Control, Name, Minimum, Maximum, LevelType, true)
{
    BindToControl(Name, Manager);
}

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(const cTVCCFormat* Format, cUserControl* Control,
                                                                   const char* Name, UWORD Minimum, UWORD Maximum,
                                                                   bool LevelType, bool Create)
    : cTVCCValueInterpreterQObject(Minimum, Format, Control),
      cUserControlCCDeltaDriver(Control, Name, Minimum, Maximum, LevelType, Create)
{
}

void cUserControlCCDeltaDriverQObject::BindToControl(const char* Name, cExternalControllerManagerBase* Manager)
{
    BindUserControl(this, GetControl(), Name, GetAudioObject(), Manager, 0x1004, 0,
                    cExternalControllerManagerInterface::CONTROL_DELTA);
}

UWORD cUserControlCCDeltaDriverQObject::ReadControllerValue()
{
    const UWORD value = cUserControlCCDeltaDriver::ReadControllerValue();
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    cUserControlCCDeltaDriver::WriteControllerValue(value);
    EmitInterpretedValue(value);
}
