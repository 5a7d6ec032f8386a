#include "QtGUIComponents/Widgets/UserControlCCDriverQObject.h"

cUserControlCCDriverQObject::cUserControlCCDriverQObject(const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType,
                                                         bool Create, const cTVCCFormat* Format, QObject* parent)
    : cTVCCValueInterpreterQObject(Minimum, Format, parent),
      cContinuousControllerDriver(Name, Minimum, Maximum, LevelType, Create), mControlValue(Minimum)
{
}

UWORD cUserControlCCDriverQObject::ReadControllerValue()
{
    const UWORD value = EncodeLevelTypeValue(mControlValue);
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDriverQObject::WriteControllerValue(UWORD value)
{
    mControlValue = ClampValue(DecodeLevelTypeValue(value));
    EmitInterpretedValue(EncodeLevelTypeValue(mControlValue));
}
