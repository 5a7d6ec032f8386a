#pragma once

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/UserControlCCDeltaDriver.h"

class cExternalControllerManagerBase;

// A delta user-control driver that also turns every word it reads or writes
// into the control's value and units texts.
class cUserControlCCDeltaDriverQObject : public cTVCCValueInterpreterQObject, public cUserControlCCDeltaDriver
{
    Q_OBJECT

public:
    // The control is the parent and takes the object's name; Manager may be null.
    cUserControlCCDeltaDriverQObject(const cTVCCFormat* Format, cUserControl* Control, const char* Name, UWORD Minimum,
                                     UWORD Maximum, bool LevelType, cExternalControllerManagerBase* Manager);

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;

protected:
    // For a subclass that makes its own network object.
    cUserControlCCDeltaDriverQObject(const cTVCCFormat* Format, cUserControl* Control, const char* Name, UWORD Minimum,
                                     UWORD Maximum, bool LevelType, bool Create);
    void BindToControl(const char* Name, cExternalControllerManagerBase* Manager);
};
