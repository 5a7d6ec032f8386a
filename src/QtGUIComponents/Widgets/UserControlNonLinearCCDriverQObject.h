#pragma once

#include "QtGUIComponents/Widgets/UserControlCCDriverQObject.h"

// Not finished: moves linearly until the widget toolkit gives the control its
// non-linear travel.
class cUserControlNonLinearCCDriverQObject : public cUserControlCCDriverQObject
{
    Q_OBJECT

public:
    using cUserControlCCDriverQObject::cUserControlCCDriverQObject;
};
