#include "QtGUIComponents/Widgets/UserControlCCDriverQObject.h"

#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/UserControlDriverSetup.h"

cUserControlCCDriverQObject::cUserControlCCDriverQObject(const cTVCCFormat* Format, cUserControl* Control,
                                                         const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType,
                                                         cExternalControllerManagerBase* Manager)
    : cTVCCValueInterpreterQObject(Minimum, Format, Control),
      cUserControlCCDriver(Control, Name, Minimum, Maximum, LevelType)
{
    BindUserControl(this, Control, Name, GetAudioObject(), Manager, 0x1000, 0x1002,
                    cExternalControllerManagerInterface::CONTROL_ABSOLUTE);
}

UWORD cUserControlCCDriverQObject::ReadControllerValue()
{
    const UWORD value = cUserControlCCDriver::ReadControllerValue();
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDriverQObject::WriteControllerValue(UWORD value)
{
    cUserControlCCDriver::WriteControllerValue(value);
    EmitInterpretedValue(value);
}
