#pragma once

#include "QZTCommon/Users/UserIdentification.h"

class cSurface;
class cNonVolatileStorageManager;

// The surface's current user, linked to the named rack user profile manager.
// Not finished: see cUserIdentification; telling the surface root of user and
// lock changes, and showing a refused key, come with the users of the scene
// engine.
class cSurfaceUserIdentification : public cUserIdentification
{
public:
    cSurfaceUserIdentification(cSurface* surface, cNonVolatileStorageManager* storage, const char* userManagerName);

    const char* GetUserManagerName() const { return mUserManagerName; }
    // Tells the user a key was refused.
    void PermissionBlocked() const {}

private:
    static constexpr int NAME_SIZE = 128;
    char mUserManagerName[NAME_SIZE] = {};
};
