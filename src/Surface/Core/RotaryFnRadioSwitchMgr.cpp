#include "Surface/Core/RotaryFnRadioSwitchMgr.h"

#include "QZTCommon/Users/UserPermissions.h"
#include "Surface/Core/SurfaceUserIdentification.h"

void cRotaryFnRadioSwitchMgr::EntrypointMessage(cTVNetMessage& message)
{
    // Without a user model (no surface user identification) every key is allowed.
    if (IsKeyMethod(message.mMethod) && mUserIdentification &&
        !mUserIdentification->GetCurrentUserPermission(USER_PERMISSION_ROTARY_FUNCTION_KEYS))
    {
        mUserIdentification->PermissionBlocked();
        SetSwitchState(UBYTE(message.mMethod - P_FIRST_KEY), 0);
        return;
    }
    cRadioSwitchManager::EntrypointMessage(message);
}
