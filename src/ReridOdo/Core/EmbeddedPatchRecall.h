#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Recalls scenes inside the rack.
//
// Not finished: it keeps the role number only; the recall itself comes with
// the scenes.
class cEmbeddedPatchRecall
{
public:
    cEmbeddedPatchRecall() = default;
    virtual ~cEmbeddedPatchRecall() = default;

    void SetRoleID(UBYTE roleID) { mRoleID = roleID; }
    UBYTE GetRoleID() const { return mRoleID; }

private:
    UBYTE mRoleID = 0;
};
