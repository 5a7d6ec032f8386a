#pragma once

#include "QZTCommon/Users/UserPermissions.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

class cFormBase;

// An overlay over a form that blocks it while the current user lacks the
// permission.
// Not finished: it never blocks, since the current user's permissions do not
// reach the touch screen yet; it only covers the form, hidden.
class cPermissionBlockingWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    cPermissionBlockingWidget(cFormBase* Form, eUserPermissions Permission, bool Blocking);

    eUserPermissions GetPermission() const { return mPermission; }

private:
    eUserPermissions mPermission;
};
