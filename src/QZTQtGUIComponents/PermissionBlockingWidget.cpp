#include "QZTQtGUIComponents/PermissionBlockingWidget.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

namespace
{
cUIUserProfileManager* UserProfiles()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
}
} // namespace

cPermissionBlockingWidget::cPermissionBlockingWidget(QWidget* parent, cFormBase* Form, bool WillCreatePopup)
    : cBlockingWidget(parent, Form, WillCreatePopup)
{
}

bool cPermissionBlockingWidget::IsPermissionHeld(eUserPermissions Permission)
{
    const cUIUserProfileManager* profiles = UserProfiles();
    return profiles == nullptr || profiles->GetCurrentUserPermission(Permission);
}

void cPermissionBlockingWidget::Init(eUserPermissions Permission)
{
    setObjectName(QStringLiteral("PermissionBlockingWidget"));
    if (!mFollowingUser)
    {
        if (cUIUserProfileManager* profiles = UserProfiles())
        {
            connect(profiles, &cUIUserProfileManager::PermissionChanged, this,
                    &cPermissionBlockingWidget::PermissionChanged);
            mFollowingUser = true;
        }
    }
    mPermission = Permission;
    mEnabled = true;
    Evaluate();
}

void cPermissionBlockingWidget::SetPermission(eUserPermissions Permission)
{
    mPermission = Permission;
    Evaluate();
}

void cPermissionBlockingWidget::SetEnabled(bool Enabled)
{
    mEnabled = Enabled;
    Evaluate();
}

void cPermissionBlockingWidget::PermissionChanged(bool, eUserPermissions Permission)
{
    if (Permission == mPermission)
    {
        Evaluate();
    }
}

void cPermissionBlockingWidget::Evaluate()
{
    SetBlockingEnabled(mEnabled && !IsPermissionHeld(mPermission));
}
