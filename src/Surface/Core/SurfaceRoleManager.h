#pragma once

#include "TVNet/Core/TVNetTypes.h"

class cSurface;
class cNonVolatileStorageManager;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's current role and the roles' safes filters.
//
// Not finished: it keeps the current role id only and never calls the
// surface; the roles, their filters and their storage come with the users.
class cSurfaceRoleManager
{
public:
    cSurfaceRoleManager(cSurface* surface, cNonVolatileStorageManager& storage);

    void Init() {}
    UWORD GetCurrentRoleID() const { return mCurrentRoleID; }
    // The safes of a role; null for a role it does not hold, which is every role so far.
    const cSurfaceSceneSafesOrRecallFilter* GetRoleSafesFilter(UBYTE) const { return nullptr; }

private:
    UWORD mCurrentRoleID = 0;
};
