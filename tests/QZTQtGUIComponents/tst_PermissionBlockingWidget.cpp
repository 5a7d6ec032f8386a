#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/PermissionBlockingWidget.h"

#include "RouterFixture.h"
#include "TestMain.h"
#include "UserProfileFeed.h"

#include <QSignalSpy>
#include <memory>

Q_DECLARE_METATYPE(eUserPermissions)

class tst_PermissionBlockingWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<eUserPermissions>("eUserPermissions"); }
    void init()
    {
        mRouter = std::make_unique<cRouterFixture>();
        cUIManagerHolder::CreateInstance();
        mParent = std::make_unique<QWidget>();
        mParent->resize(120, 60);
        mParent->show();
    }
    void cleanup()
    {
        mParent.reset();
        cUIManagerHolder::DeleteInstance();
        mRouter.reset();
    }

    void blocksWhileEnabledAndThePermissionIsMissing()
    {
        cPermissionBlockingWidget* overlay = new cPermissionBlockingWidget(mParent.get(), nullptr, false);
        overlay->Init(USER_PERMISSION_MIX_NAME_AND_COLOUR);
        QCOMPARE(overlay->objectName(), QStringLiteral("PermissionBlockingWidget"));
        QVERIFY(!overlay->GetBlockingEnabled());
        QVERIFY(overlay->isHidden());
        SetPermission(USER_PERMISSION_MIX_NAME_AND_COLOUR, false);
        QVERIFY(overlay->GetBlockingEnabled());
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->geometry(), mParent->rect());
        // Another permission leaves it as it is.
        SetPermission(USER_PERMISSION_EQ, false);
        QVERIFY(overlay->GetBlockingEnabled());
        overlay->SetEnabled(false);
        QVERIFY(!overlay->GetBlockingEnabled());
        QVERIFY(overlay->isHidden());
        overlay->SetEnabled(true);
        overlay->SetPermission(USER_PERMISSION_INPUT_NAME_AND_COLOUR);
        QVERIFY(!overlay->GetBlockingEnabled());
        SetPermission(USER_PERMISSION_MIX_NAME_AND_COLOUR, true);
        overlay->SetPermission(USER_PERMISSION_MIX_NAME_AND_COLOUR);
        QVERIFY(!overlay->GetBlockingEnabled());
    }

    void aBlockingOverlayTakesThePressesAndFollowsItsParent()
    {
        cPermissionBlockingWidget* overlay = new cPermissionBlockingWidget(mParent.get(), nullptr, false);
        overlay->Init(USER_PERMISSION_CONFIGURATION);
        SetPermission(USER_PERMISSION_CONFIGURATION, false);
        QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
        QTest::mouseClick(overlay, Qt::LeftButton);
        QCOMPARE(blocked.size(), 1);
        QCOMPARE(mParent->childAt(10, 10), overlay);
        mParent->resize(200, 90);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 200, 90));
    }

    void loginReportsOnlyChangedPermissions()
    {
        cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager();
        QVERIFY(LogInUser(*profiles, 1, cUserProfile()));
        QSignalSpy changed(profiles, &cUIUserProfileManager::PermissionChanged);
        cUserProfile profile;
        profile.SetPermission(false, USER_PERMISSION_EQ);
        profile.SetPermission(false, USER_PERMISSION_DELAY);
        QVERIFY(LogInUser(*profiles, 2, profile));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toBool(), false);
        QCOMPARE(changed.at(0).at(1).value<eUserPermissions>(), USER_PERMISSION_EQ);
        QVERIFY(!profiles->GetCurrentUserPermission(USER_PERMISSION_EQ));
        QVERIFY(LogInUser(*profiles, 2, profile));
        QCOMPARE(changed.size(), 2);
    }

    void withoutUserProfilesEveryPermissionIsHeld()
    {
        mParent.reset();
        cUIManagerHolder::DeleteInstance();
        QWidget parent;
        cPermissionBlockingWidget* overlay = new cPermissionBlockingWidget(&parent, nullptr, false);
        overlay->Init(USER_PERMISSION_AUDIO_SETTINGS);
        QVERIFY(!overlay->GetBlockingEnabled());
        QVERIFY(cPermissionBlockingWidget::IsPermissionHeld(USER_PERMISSION_MIDI_STRIP));
    }

private:
    static void SetPermission(eUserPermissions permission, bool held)
    {
        cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager();
        cUserProfile profile = profiles->GetCurrentUserProfile();
        profile.SetPermission(held, permission);
        LogInUser(*profiles, 1, profile);
    }

    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<QWidget> mParent;
};

CZ_TEST_MAIN(tst_PermissionBlockingWidget)
#include "tst_PermissionBlockingWidget.moc"
