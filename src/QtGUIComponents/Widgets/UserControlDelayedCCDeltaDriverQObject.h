#pragma once

#include "QtGUIComponents/Widgets/UserControlCCDeltaDriverQObject.h"

// Not finished: passes deltas on at once until the widget toolkit holds them
// back while the control is dragged.
class cUserControlDelayedCCDeltaDriverQObject : public cUserControlCCDeltaDriverQObject
{
    Q_OBJECT

public:
    using cUserControlCCDeltaDriverQObject::cUserControlCCDeltaDriverQObject;
};
