#pragma once

#include "TVNet/Core/TVNetTypes.h"

// One scene list as a user sees it, filtered by the current role.
// Not finished: holds the role; the filtered list comes with the surface scenes.
class cSceneManagerIntermediateData
{
public:
    void SetRoleID(UWORD roleId) { mRoleId = roleId; }
    UWORD GetRoleID() const { return mRoleId; }

private:
    UWORD mRoleId = 0;
};
