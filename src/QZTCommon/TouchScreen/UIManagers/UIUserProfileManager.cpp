#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"

cUIUserProfileManager::cUIUserProfileManager(QObject* parent) : QObject(parent) {}

void cUIUserProfileManager::LogIn(UWORD UserIndex, const cUserProfile& Profile)
{
    mCurrentUserProfile = Profile;
    emit UserLogin(UserIndex);
}
