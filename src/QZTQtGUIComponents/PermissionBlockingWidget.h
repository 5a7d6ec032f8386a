#pragma once

#include "QZTCommon/Users/UserPermissions.h"
#include "QZTQtGUIComponents/BlockingWidget.h"

// An overlay that blocks its parent while it is enabled and the current user
// lacks its permission. Without a user profile manager every permission
// counts as held.
class cPermissionBlockingWidget : public cBlockingWidget
{
    Q_OBJECT

public:
    cPermissionBlockingWidget(QWidget* parent, cFormBase* Form, bool WillCreatePopup);

    // Enables the overlay for the permission and follows the current user's rights.
    void Init(eUserPermissions Permission);
    void SetPermission(eUserPermissions Permission);
    void SetEnabled(bool Enabled);
    eUserPermissions GetPermission() const { return mPermission; }
    bool IsEnabled() const { return mEnabled; }

    static bool IsPermissionHeld(eUserPermissions Permission);

private slots:
    void PermissionChanged(bool Active, eUserPermissions Permission);

private:
    void Evaluate();

    eUserPermissions mPermission = NUMBER_OF_USER_PERMISSIONS;
    bool mEnabled = false;
    bool mFollowingUser = false;
};
