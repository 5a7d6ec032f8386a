#include "QZTCommon/TouchScreen/UIManagers/UserPermissionGroups.h"

#include "TVNet/Core/Trace.h"

#include <QCoreApplication>

#include <vector>

namespace
{
struct sPermissionGroup
{
    const char* mName;
    std::vector<int> mPermissions;
};

const sPermissionGroup PERMISSION_GROUPS[NUMBER_OF_USER_PERMISSION_GROUPS] = {
    {QT_TRANSLATE_NOOP("User Permission Groups", "Setup"), {5, 4, 1, 6, 7, 8, 0, 40, 44, 52}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Memories"), {2, 3, 32, 33, 34, 35, 48, 51}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Routing"), {30, 31, 27, 41}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Input/Grp"), {9, 10, 12, 13, 14, 15}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Mix"), {16, 17, 18, 19, 20, 21, 22}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "FX"), {25, 26}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "DCA/MCA"), {23, 28, 24, 50}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "MIDI"), {36, 37, 53}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "Mute Group"), {39}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "IP Controller"), {42, 43}},
    {QT_TRANSLATE_NOOP("User Permission Groups", "AMM"), {45, 46, 47}},
};

bool IsPermissionGroup(eUserPermissionGroups group)
{
    if (group < 0 || group >= NUMBER_OF_USER_PERMISSION_GROUPS)
    {
        TRACE_ERROR("Invalid pemission %d", int(group));
        return false;
    }
    return true;
}
} // namespace

QList<eUserPermissions> cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups Group)
{
    QList<eUserPermissions> permissions;
    if (IsPermissionGroup(Group))
    {
        for (const int permission : PERMISSION_GROUPS[Group].mPermissions)
        {
            permissions.append(eUserPermissions(permission));
        }
    }
    return permissions;
}

QString cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups Group)
{
    return IsPermissionGroup(Group)
               ? QCoreApplication::translate("User Permission Groups", PERMISSION_GROUPS[Group].mName)
               : QString();
}
