#pragma once

#include "QZTCommon/Users/UserProfile.h"

#include <QObject>

// The touch screen's client of the users: who is logged in.
// Not finished: the current user is whatever LogIn was last given; mirroring
// the engine's user manager and its permissions comes later.
class cUIUserProfileManager : public QObject
{
    Q_OBJECT

public:
    explicit cUIUserProfileManager(QObject* parent = nullptr);

    const cUserProfile& GetCurrentUserProfile() const { return mCurrentUserProfile; }
    // Makes the user current and announces the login.
    void LogIn(UWORD UserIndex, const cUserProfile& Profile);

    // Whether the current user holds the permission; an unknown one is traced and not held.
    bool GetCurrentUserPermission(eUserPermissions Permission) const;

signals:
    void UserLogin(UWORD UserIndex);
    // The current user's right to the permission changed.
    void PermissionChanged(bool Active, eUserPermissions Permission);

private:
    cUserProfile mCurrentUserProfile;
};
