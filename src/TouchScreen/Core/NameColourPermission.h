#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/Users/UserPermissions.h"

// The permission that guards the name and colour of a strip type;
// NUMBER_OF_USER_PERMISSIONS for a type that is never guarded.
eUserPermissions GetNameAndColourPermission(eChannelStripType Type);
