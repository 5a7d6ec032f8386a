#pragma once

#include "QZTCommon/Users/UserPermissions.h"

#include <QList>
#include <QString>

// The tabs of the permission editor.
enum eUserPermissionGroups : int
{
    USER_PERMISSION_GROUP_SETUP = 0,
    USER_PERMISSION_GROUP_MEMORIES,
    USER_PERMISSION_GROUP_ROUTING,
    USER_PERMISSION_GROUP_INPUT_GROUP,
    USER_PERMISSION_GROUP_MIX,
    USER_PERMISSION_GROUP_FX,
    USER_PERMISSION_GROUP_DCA_MCA,
    USER_PERMISSION_GROUP_MIDI,
    USER_PERMISSION_GROUP_MUTE_GROUP,
    USER_PERMISSION_GROUP_IP_CONTROLLER,
    USER_PERMISSION_GROUP_AMM,
    NUMBER_OF_USER_PERMISSION_GROUPS
};

// Which permissions the permission editor shows on which tab, in the tab's
// own order. Trim, channel pan, language and permission 49 are on none.
class cUserPermissionGroups
{
public:
    // Another group is traced and gives an empty list.
    static QList<eUserPermissions> GetPermissionListForGroup(eUserPermissionGroups Group);
    // Translated; another group is traced and gives an empty name.
    static QString GetPermissionGroupName(eUserPermissionGroups Group);
};
