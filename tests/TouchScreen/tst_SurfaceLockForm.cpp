#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTCommon/Users/Encryption.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QuietApplications.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Home/LoginForm.h"
#include "TouchScreen/Forms/Home/StaticHelpForm.h"
#include "TouchScreen/Forms/Home/SurfaceLockForm.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QHBoxLayout>
#include <memory>

namespace
{
constexpr UWORD USER_INDEX = 3;
const cUserProfile BLANK_PASSWORD_USER(QStringLiteral("Guest"), BLANK_PASSWORD_HASH);
const cUserProfile PASSWORD_USER(QStringLiteral("Engineer"), cEncryption::EncryptPassword("secret          "));
} // namespace

class tst_SurfaceLockForm : public QObject
{
    Q_OBJECT

private slots:
    // Switch labels and popup texts use the project fonts.
    void initTestCase()
    {
        cProjectFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
    }
    void cleanupTestCase() { cTouchScreenFontManager::Cleanup(); }
    void init();
    void cleanup();

    void lockScreenWidgetsHaveTheirNames();
    void unlockButtonShownOnSettingsAndUnifiedScreens_data();
    void unlockButtonShownOnSettingsAndUnifiedScreens();
    void blankPasswordUnlocksWithoutLoginForm();
    void passwordOpensOneLoginFormAndLoginUnlocksOnce();
    void hidingTakesBothOffTheLayerAndShowingBringsThemBack();
    void staticHelpFormKeepsItsKeyAndLayout();

private:
    void ShowLockForm(eTouchScreenType Type);
    void Login(const cUserProfile& Profile);
    bool SurfaceLocked() const { return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetSurfaceLock(); }
    cSwitchWidget* UnlockButton() const { return mDialog->findChild<cSwitchWidget*>(QStringLiteral("UnlockButton")); }

    std::unique_ptr<cRouterFixture> mFixture;
    std::unique_ptr<cTraceCapture> mCapture;
    cQuietSurfaceApplication mApplication;
    cControlData::cControlDataInternal mControlDataInternal = {nullptr, 0, UNIFIED_SCREEN, nullptr};
    cControlData mControlData{&mControlDataInternal};
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    // Shown full screen on the dialog, which owns it through its holder.
    cSurfaceLockForm* mForm = nullptr;
};

void tst_SurfaceLockForm::init()
{
    mCapture = std::make_unique<cTraceCapture>();
    mFixture = std::make_unique<cRouterFixture>();
    cUIManagerHolder::CreateInstance();
    cSurfaceDiscovery::Instance()->Connect("", &mApplication);
    cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetSurfaceLock(true);
}

void tst_SurfaceLockForm::cleanup()
{
    mDialog.reset();
    mForm = nullptr;
    cUIManagerHolder::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
    mFixture.reset();
    mCapture.reset();
}

void tst_SurfaceLockForm::ShowLockForm(eTouchScreenType Type)
{
    mControlDataInternal.mTouchScreenType = Type;
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mForm = new cSurfaceLockForm(mControlData, nullptr);
    mDialog->ShowForm(new cFormHolder(mControlData, mForm, QSize(1024, 768)), POSITION_FULL_SCREEN);
    mDialog->show();
}

void tst_SurfaceLockForm::Login(const cUserProfile& Profile)
{
    LogInUser(*cUIManagerHolder::Instance()->GetUIUserProfileManager(), USER_INDEX, Profile);
}

void tst_SurfaceLockForm::lockScreenWidgetsHaveTheirNames()
{
    ShowLockForm(UNIFIED_SCREEN);

    QCOMPARE(mForm->objectName(), QStringLiteral("SurfaceLockForm"));
    cImageWidget* background = mDialog->findChild<cImageWidget*>(QStringLiteral("BackgroundImage"));
    QVERIFY(background != nullptr);
    QVERIFY(mForm->IsOnGlobalLayer(background));
    QVERIFY(background->isVisible());
    QCOMPARE(UnlockButton()->parentWidget(), background);
    QCOMPARE(UnlockButton()->geometry(), QRect(422, 490, 180, 30));
    QCOMPARE(UnlockButton()->GetLabelText(), QStringLiteral("Unlock Surface"));
    QCOMPARE(UnlockButton()->GetStyle(), QStringLiteral("MOMENTARY_YELLOW_ICON_YELLOW_LOCK_BUTTON"));
}

void tst_SurfaceLockForm::unlockButtonShownOnSettingsAndUnifiedScreens_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("shown");
    // The editor has no external screen, so no dialog to lock there.
    QTest::newRow("processing") << int(PROCESSING_SCREEN) << false;
    QTest::newRow("settings") << int(SETTINGS_SCREEN) << true;
    QTest::newRow("unified") << int(UNIFIED_SCREEN) << true;
}

void tst_SurfaceLockForm::unlockButtonShownOnSettingsAndUnifiedScreens()
{
    QFETCH(int, type);
    QFETCH(bool, shown);

    ShowLockForm(eTouchScreenType(type));

    QCOMPARE(!UnlockButton()->isHidden(), shown);
}

void tst_SurfaceLockForm::blankPasswordUnlocksWithoutLoginForm()
{
    Login(BLANK_PASSWORD_USER);
    ShowLockForm(UNIFIED_SCREEN);
    QVERIFY(SurfaceLocked());

    QTest::mouseClick(UnlockButton(), Qt::LeftButton);

    QVERIFY(!SurfaceLocked());
    QVERIFY(mDialog->findChild<cLoginForm*>() == nullptr);
    QVERIFY(mDialog->findChild<cLoginForm*>() == nullptr);
}

void tst_SurfaceLockForm::passwordOpensOneLoginFormAndLoginUnlocksOnce()
{
    Login(PASSWORD_USER);
    ShowLockForm(UNIFIED_SCREEN);

    QTest::mouseClick(UnlockButton(), Qt::LeftButton);
    QTest::mouseClick(UnlockButton(), Qt::LeftButton);

    QVERIFY(SurfaceLocked());
    const QList<cLoginForm*> loginForms = mDialog->findChildren<cLoginForm*>();
    QCOMPARE(loginForms.size(), 1);
    cLoginForm* loginForm = loginForms.first();
    QCOMPARE(loginForm->objectName(), QStringLiteral("SurfaceLockLogin"));
    QVERIFY(loginForm->IsOpen());
    QVERIFY(loginForm->isVisible());
    QVERIFY(mForm->IsOnGlobalLayer(loginForm));
    QCOMPARE(loginForm->geometry(), QRect(162, 134, 700, 500));

    Login(PASSWORD_USER);

    QVERIFY(!SurfaceLocked());
    QVERIFY(!mForm->IsOnGlobalLayer(loginForm));
    QVERIFY(!loginForm->isVisible());

    // Only the login the lock form asked for unlocks the surface.
    cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->SetSurfaceLock(true);
    Login(PASSWORD_USER);
    QVERIFY(SurfaceLocked());
}

void tst_SurfaceLockForm::hidingTakesBothOffTheLayerAndShowingBringsThemBack()
{
    Login(PASSWORD_USER);
    ShowLockForm(SETTINGS_SCREEN);
    QTest::mouseClick(UnlockButton(), Qt::LeftButton);
    cImageWidget* background = mDialog->findChild<cImageWidget*>(QStringLiteral("BackgroundImage"));
    cLoginForm* loginForm = mDialog->findChild<cLoginForm*>();
    QVERIFY(background != nullptr);
    QVERIFY(loginForm != nullptr);

    mForm->AboutToHideForm();

    QVERIFY(!mForm->IsOnGlobalLayer(background));
    QVERIFY(!mForm->IsOnGlobalLayer(loginForm));

    mForm->AboutToShowForm();

    QVERIFY(mForm->IsOnGlobalLayer(background));
    QVERIFY(mForm->IsOnGlobalLayer(loginForm));
    QVERIFY(SurfaceLocked());
}

void tst_SurfaceLockForm::staticHelpFormKeepsItsKeyAndLayout()
{
    cStaticHelpForm form(QStringLiteral("not shown"), QStringLiteral("SomeHelpKey"), mControlData, nullptr);

    QCOMPARE(form.objectName(), QStringLiteral("StaticHelpForm"));
    QCOMPARE(form.GetHelpKey(), QStringLiteral("SomeHelpKey"));
    QCOMPARE(form.size(), QSize(790, 510));
    cStyledPanel* panel = form.findChild<cStyledPanel*>(QStringLiteral("Panel"));
    QVERIFY(panel != nullptr);
    QCOMPARE(panel->GetStyle(), QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    QHBoxLayout* panelLayout = panel->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    QVERIFY(panelLayout != nullptr);
    QCOMPARE(panelLayout->contentsMargins(), QMargins(10, 10, 10, 10));
    QVERIFY(form.findChild<QHBoxLayout*>(QStringLiteral("mMainLayout")) != nullptr);
}

CZ_TEST_MAIN(tst_SurfaceLockForm)
#include "tst_SurfaceLockForm.moc"
