#pragma once

#include "QZTCommon/Users/UserIdentification.h"

class cSurface;
class cNonVolatileStorageManager;

// The surface's current user, linked to the named rack user profile manager.
// Not finished: see cUserIdentification; telling the surface root of user and
// lock changes comes with the users of the scene engine.
class cSurfaceUserIdentification : public cUserIdentification
{
public:
    cSurfaceUserIdentification(cSurface* surface, cNonVolatileStorageManager* storage, const char* userManagerName);

    const char* GetUserManagerName() const { return mUserManagerName; }

private:
    static constexpr int NAME_SIZE = 128;
    char mUserManagerName[NAME_SIZE] = {};
};
