#include "QtGUIComponents/Widgets/UserControlCCDeltaDriverQObject.h"

cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject(const char* Name, UWORD Minimum, UWORD Maximum,
                                                                   bool LevelType, bool Create,
                                                                   const cTVCCFormat* Format, QObject* parent)
    : cTVCCValueInterpreterQObject(Minimum, Format, parent),
      cContinuousControllerWithDeltaDriver(Name, Minimum, Maximum, LevelType, Create), mControlValue(Minimum)
{
}

UWORD cUserControlCCDeltaDriverQObject::ReadControllerValue()
{
    const UWORD value = EncodeLevelTypeValue(mControlValue);
    EmitInterpretedValue(value);
    return value;
}

void cUserControlCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    mControlValue = ClampValue(DecodeLevelTypeValue(value));
    EmitInterpretedValue(EncodeLevelTypeValue(mControlValue));
}

void cUserControlCCDeltaDriverQObject::WriteControllerDelta(SWORD delta)
{
    // In int, so that a delta past either end stops at the end instead of wrapping.
    mControlValue = ClampValue(int(mControlValue) + delta);
    EmitInterpretedValue(EncodeLevelTypeValue(mControlValue));
}
