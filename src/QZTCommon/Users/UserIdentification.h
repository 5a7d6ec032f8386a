#pragma once

#include "QZTCommon/Users/UserPermissions.h"

// The current user of one unit, linked to the rack's user profile manager.
// Not finished: the link to the user profile manager and the stored profiles
// come with the users of the scene engine; until then every permission is held.
class cUserIdentification
{
public:
    cUserIdentification() = default;
    virtual ~cUserIdentification() = default;

    cUserIdentification(const cUserIdentification&) = delete;
    cUserIdentification& operator=(const cUserIdentification&) = delete;

    virtual void Init() { mInitialised = true; }
    bool IsInitialised() const { return mInitialised; }

    bool GetCurrentUserPermission(eUserPermissions permission) const;

private:
    bool mInitialised = false;
};
