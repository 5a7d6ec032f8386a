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

signals:
    void UserLogin(UWORD UserIndex);

private:
    cUserProfile mCurrentUserProfile;
};
