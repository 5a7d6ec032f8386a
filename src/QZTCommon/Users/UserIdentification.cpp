#include "QZTCommon/Users/UserIdentification.h"

bool cUserIdentification::GetCurrentUserPermission(eUserPermissions) const
{
    return true;
}
