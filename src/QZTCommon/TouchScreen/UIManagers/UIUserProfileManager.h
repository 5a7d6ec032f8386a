#pragma once

#include "QZTCommon/Users/UserProfile.h"

#include <QObject>

// The touch screen's client of the users: who is logged in.
// Not finished: the current user is whatever LogIn was last given, and the
// enquiry completes with the holder's initial enquiry; mirroring the engine's
// user manager and its permissions comes later.
class cUIUserProfileManager : public QObject
{
    Q_OBJECT

public:
    explicit cUIUserProfileManager(QObject* parent = nullptr);

    const cUserProfile& GetCurrentUserProfile() const { return mCurrentUserProfile; }
    // Makes the user current and announces the login; the first login after
    // a logout is also the initial login the touch screen waits for.
    void LogIn(UWORD UserIndex, const cUserProfile& Profile);
    // Nobody is logged in until the next LogIn.
    void LogOut() { mUserNeedsLogin = true; }
    bool CurrentUserNeedsLogin() const { return mUserNeedsLogin; }

    // The users are known: the editor's own are known at once.
    void InitialEnquiryComplete();
    bool IsUserProfileInquiryComplete() const { return mUserProfileInquiryComplete; }

    // Whether the current user holds the permission; an unknown one is traced and not held.
    bool GetCurrentUserPermission(eUserPermissions Permission) const;

signals:
    void UserLogin(UWORD UserIndex);
    void UserProfileInquiryComplete();
    void InitialLogin();
    // The current user's right to the permission changed.
    void PermissionChanged(bool Active, eUserPermissions Permission);

private:
    cUserProfile mCurrentUserProfile;
    bool mUserProfileInquiryComplete = false;
    // The editor starts with its default user logged in.
    bool mUserNeedsLogin = false;
};
