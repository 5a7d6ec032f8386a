#pragma once

#include "QtGUIComponents/Widgets/UserControlCCDeltaDriverQObject.h"

// A delta user-control driver whose own changes reach the network only once
// the control has been still for 50 ticks.
class cUserControlDelayedCCDeltaDriverQObject : public cUserControlCCDeltaDriverQObject
{
    Q_OBJECT

public:
    // The control is the parent and takes the object's name; Manager may be null.
    cUserControlDelayedCCDeltaDriverQObject(const cTVCCFormat* Format, cUserControl* Control, const char* Name,
                                            UWORD Minimum, UWORD Maximum, bool LevelType,
                                            cExternalControllerManagerBase* Manager);
};
