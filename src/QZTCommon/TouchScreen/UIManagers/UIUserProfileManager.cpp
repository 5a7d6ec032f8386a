#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

cUIUserProfileManager::cUIUserProfileManager(QObject* parent) : QObject(parent) {}

void cUIUserProfileManager::LogIn(UWORD UserIndex, const cUserProfile& Profile)
{
    const cUserProfile previous = mCurrentUserProfile;
    mCurrentUserProfile = Profile;
    const bool initialLogin = mUserNeedsLogin;
    mUserNeedsLogin = false;
    emit UserLogin(UserIndex);
    for (int permission = 0; permission < NUMBER_OF_USER_PERMISSIONS; ++permission)
    {
        const bool held = Profile.HasPermission(permission);
        if (held != previous.HasPermission(permission))
        {
            emit PermissionChanged(held, eUserPermissions(permission));
        }
    }
    if (initialLogin)
    {
        emit InitialLogin();
    }
}

bool cUIUserProfileManager::GetCurrentUserPermission(eUserPermissions Permission) const
{
    return mCurrentUserProfile.HasPermission(Permission);
}

void cUIUserProfileManager::InitialEnquiryComplete()
{
    mUserProfileInquiryComplete = true;
    emit UserProfileInquiryComplete();
}
