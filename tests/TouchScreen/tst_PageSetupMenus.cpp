#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/MenuHandlerBase.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QSignalSpy>

#include <memory>

namespace
{
// A form whose set-up menu covers the whole screen.
class cSetupForm : public cFormBase
{
public:
    explicit cSetupForm(const cControlData& ControlData) : cFormBase(ControlData, nullptr)
    {
        resize(300, 200);
        SetContextMenu(
            new cFormContextMenu(QSize(300, 300), this, "Custom Meter Setup", Qt::Vertical, Qt::darkBlue, true));
    }
};
} // namespace

// The working screen's pages show their set-up menus' strips while the
// surface's set-up key is active, and open the menus from them.
class tst_PageSetupMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void setupKeyShowsThePagesStripAndItOpensTheMenu_data();
    void setupKeyShowsThePagesStripAndItOpensTheMenu();
    void fullScreenMenuCoversTheScreenOnTheGlobalLayer();

private:
    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};

void tst_PageSetupMenus::initTestCase()
{
    cTouchScreenFontManager::Init(1.0f);
    gThemeColours = new cThemeColours;
}

void tst_PageSetupMenus::cleanupTestCase()
{
    delete gThemeColours;
    gThemeColours = nullptr;
    cTouchScreenFontManager::Cleanup();
}

void tst_PageSetupMenus::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>(true);
    cUIManagerHolder::CreateInstance();
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
    DeliverInitialInquiry(*cUIManagerHolder::Instance()->GetUIUserProfileManager());
    mDialog->InitialEnquiryComplete();
    QTRY_VERIFY(mDialog->GetFormAtPosition(POSITION_MAIN) != nullptr);
}

void tst_PageSetupMenus::cleanup()
{
    mDialog.reset();
    cUIManagerHolder::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
}

void tst_PageSetupMenus::setupKeyShowsThePagesStripAndItOpensTheMenu_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("menu");
    QTest::newRow("I/O") << int(TFT_IO) << "IOPatchingOptionsSetup";
}

void tst_PageSetupMenus::setupKeyShowsThePagesStripAndItOpensTheMenu()
{
    QFETCH(int, state);
    QFETCH(QString, menu);
    mDialog->TFTSwitchStateChanged(eTFTSwitchStates(state));
    cFormBase* page = mDialog->GetMenuHandlerForState(eTFTSwitchStates(state))->GetCurrentForm()->GetForm();
    cFormContextMenu* setupMenu = page->GetContextMenu();
    QVERIFY(setupMenu != nullptr);
    QCOMPARE(setupMenu->objectName(), menu);
    QVERIFY(setupMenu->GetSetupStrip()->isHidden());

    mDialog->GetSetupSwitchManager()->SwitchState(true);
    QVERIFY(setupMenu->GetSetupStrip()->isVisible());
    QSignalSpy opened(setupMenu, &cFormContextMenu::Opened);
    QTest::mousePress(setupMenu->GetSetupStrip(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(opened.count(), 1);
    QVERIFY(setupMenu->isVisible());
    QVERIFY(setupMenu->GetMenuPanel()->isVisible());
    QVERIFY(setupMenu->GetSetupStrip()->isHidden());

    // Leaving the page closes the menu and gives the set-up key back.
    mDialog->TFTSwitchStateChanged(TFT_SCENES);
    QVERIFY(setupMenu->IsClosed());
    QCOMPARE(mDialog->GetSetupSwitchManager()->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
}

void tst_PageSetupMenus::fullScreenMenuCoversTheScreenOnTheGlobalLayer()
{
    auto* form = new cSetupForm(*mDialog);
    auto* holder = new cFormHolder(*mDialog, form, QSize(300, 200), mDialog.get());
    mDialog->ShowForm(holder, POSITION_WEST);
    cFormContextMenu* menu = form->GetContextMenu();
    QCOMPARE(menu->geometry(), QRect(0, 0, 1024, 768));
    QCOMPARE(menu->GetMenuPanel()->geometry(), QRect(362, 234, 300, 300));
    menu->RequestOpen();
    QVERIFY(mDialog->IsOnGlobalLayer(menu));
    QVERIFY(!form->IsOnLocalLayer(menu));
    // Placed anew when its form changes size, still open.
    QSignalSpy closed(menu, &cFormContextMenu::Closed);
    QSignalSpy opened(menu, &cFormContextMenu::Opened);
    menu->ParentWidgetResized();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(opened.count(), 1);
    QVERIFY(mDialog->IsOnGlobalLayer(menu));
    menu->ForceClose();
    QVERIFY(!mDialog->IsOnGlobalLayer(menu));
    // Closed, it is left alone.
    menu->ParentWidgetResized();
    QCOMPARE(opened.count(), 1);
    QCOMPARE(mTraces->Errors(), QStringList());
}

CZ_TEST_MAIN(tst_PageSetupMenus)
#include "tst_PageSetupMenus.moc"
