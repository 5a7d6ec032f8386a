#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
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

#include <QSignalSpy>

#include <memory>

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
    cTouchScreenFontManager::DeleteInstance();
}

void tst_PageSetupMenus::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    cUIManagerHolder::CreateInstance();
    mDialog = std::make_unique<cUserInterfaceDialog>(UNIFIED_SCREEN, 2);
    mDialog->show();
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

CZ_TEST_MAIN(tst_PageSetupMenus)
#include "tst_PageSetupMenus.moc"
