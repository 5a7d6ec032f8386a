#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

cUIUserProfileManager::cUIUserProfileManager(QObject* parent) : QObject(parent) {}

void cUIUserProfileManager::LogIn(UWORD UserIndex, const cUserProfile& Profile)
{
    mCurrentUserProfile = Profile;
    const bool initialLogin = mUserNeedsLogin;
    mUserNeedsLogin = false;
    emit UserLogin(UserIndex);
    if (initialLogin)
    {
        emit InitialLogin();
    }
}

void cUIUserProfileManager::InitialEnquiryComplete()
{
    mUserProfileInquiryComplete = true;
    emit UserProfileInquiryComplete();
}
