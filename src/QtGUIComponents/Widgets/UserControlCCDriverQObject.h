#pragma once

#include "QZTCommon/TVCCValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/UserControlCCDriver.h"

class cExternalControllerManagerBase;

// A user-control driver that also turns every word it reads or writes into
// the control's value and units texts.
class cUserControlCCDriverQObject : public cTVCCValueInterpreterQObject, public cUserControlCCDriver
{
    Q_OBJECT

public:
    // The control is the parent and takes the object's name; Manager may be null.
    cUserControlCCDriverQObject(const cTVCCFormat* Format, cUserControl* Control, const char* Name, UWORD Minimum,
                                UWORD Maximum, bool LevelType, cExternalControllerManagerBase* Manager);

    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
};
