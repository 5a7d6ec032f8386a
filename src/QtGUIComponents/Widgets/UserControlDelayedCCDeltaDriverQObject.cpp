#include "QtGUIComponents/Widgets/UserControlDelayedCCDeltaDriverQObject.h"

#include "QtGUIComponents/Widgets/DelayedContinuousControllerWithDelta.h"

cUserControlDelayedCCDeltaDriverQObject::cUserControlDelayedCCDeltaDriverQObject(
    const cTVCCFormat* Format, cUserControl* Control, const char* Name, UWORD Minimum, UWORD Maximum, bool LevelType,
    cExternalControllerManagerBase* Manager)
    : cUserControlCCDeltaDriverQObject(Format, Control, Name, Minimum, Maximum, LevelType, false)
{
    if (Name != nullptr)
    {
        mAudioObject = new cDelayedContinuousControllerWithDelta(Name, this, 5);
    }
    BindToControl(Name, Manager);
}
