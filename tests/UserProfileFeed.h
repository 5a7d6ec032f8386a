#pragma once

#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "TVNet/Core/TVNetMessage.h"

// What the surface's "Surface User Identification" and the rack's "User
// Profile Manager" send the touch screen's user profile manager, handed to it
// as the dispatcher hands a message over.
inline void DeliverUserID(cUIUserProfileManager& manager, UWORD userID,
                          UWORD parameter = cUIUserProfileManager::CURRENT_USER_PARAMETER)
{
    cTVNetMessage message(2);
    message.SetDataBufferUWORD(userID, 0);
    message.mMethod = parameter;
    manager.EntrypointMessage(message);
}

inline void DeliverUserProfile(cUIUserProfileManager& manager, UWORD userID, const cUserProfile& profile)
{
    cTVNetMessage message;
    profile.PackTVNetMessage(message);
    message.mMethod = UWORD(cUIUserProfileManager::FIRST_PROFILE_PARAMETER + userID);
    manager.EntrypointMessage(message);
}

// The eleven messages of a fresh rack and a surface with this user logged in.
inline void DeliverInitialInquiry(cUIUserProfileManager& manager, UWORD currentUserID = 0)
{
    for (UWORD user = 0; user < cUIUserProfileManager::NUMBER_OF_USERS; ++user)
    {
        DeliverUserProfile(manager, user, user == 0 ? cUserProfile::CreateAdminProfile() : cUserProfile());
    }
    DeliverUserID(manager, currentUserID);
}

// The rack reports the profile, active, and the user logs in with its password.
inline bool LogInUser(cUIUserProfileManager& manager, UWORD userID, cUserProfile profile)
{
    profile.SetActive(true);
    DeliverUserProfile(manager, userID, profile);
    return manager.LoginUser(userID, profile.GetPasswordHash());
}
