#include "QZTCommon/TouchScreen/UIManagers/UserPermissionGroups.h"

#include "TestMain.h"
#include "TraceCapture.h"

class tst_UserPermissionGroups : public QObject
{
    Q_OBJECT
private slots:
    void everyPermissionButFourIsOnExactlyOneTab();
    void groupBeyondTheTabsIsTracedAndEmpty();
};

void tst_UserPermissionGroups::everyPermissionButFourIsOnExactlyOneTab()
{
    QList<int> seen;
    for (int group = 0; group < NUMBER_OF_USER_PERMISSION_GROUPS; ++group)
    {
        QVERIFY(!cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(group)).isEmpty());
        for (const eUserPermissions permission :
             cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups(group)))
        {
            seen.append(int(permission));
        }
    }
    QCOMPARE(seen.size(), 50);
    for (int permission = 0; permission < NUMBER_OF_USER_PERMISSIONS; ++permission)
    {
        // Trim, channel pan, language and 49 are edited nowhere.
        const bool ungrouped = permission == 11 || permission == 29 || permission == 38 || permission == 49;
        QCOMPARE(seen.count(permission), ungrouped ? 0 : 1);
    }
    // A tab keeps its own order, not the numbers'.
    QCOMPARE(cUserPermissionGroups::GetPermissionListForGroup(USER_PERMISSION_GROUP_ROUTING),
             (QList<eUserPermissions>{eUserPermissions(30), eUserPermissions(31), eUserPermissions(27),
                                      eUserPermissions(41)}));
}

void tst_UserPermissionGroups::groupBeyondTheTabsIsTracedAndEmpty()
{
    cTraceCapture traces;
    QVERIFY(cUserPermissionGroups::GetPermissionListForGroup(NUMBER_OF_USER_PERMISSION_GROUPS).isEmpty());
    QVERIFY(cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups(-1)).isEmpty());
    QCOMPARE(traces.CountErrors(QStringLiteral("Invalid pemission 11")), 1);
    QCOMPARE(traces.CountErrors(QStringLiteral("Invalid pemission -1")), 1);
}

CZ_TEST_GUILESS_MAIN(tst_UserPermissionGroups)
#include "tst_UserPermissionGroups.moc"
