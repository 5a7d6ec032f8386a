#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "RouterFixture.h"
#include "TestMain.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormContextMenu.h"
#include "TouchScreen/Core/FormContextMenuCloseInterface.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TraceCapture.h"
#include "UserProfileFeed.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <memory>

namespace
{
const QSize HOLDER_SIZE(600, 400);
constexpr eUserPermissions GUARD = USER_PERMISSION_MIX_DELAY;

// A form that owns a set-up menu.
class cSetUpMenuForm : public cFormBase
{
public:
    cSetUpMenuForm(const cControlData& ControlData, const QString& Title, bool FullScreen = false)
        : cFormBase(ControlData, nullptr)
    {
        resize(HOLDER_SIZE);
        SetContextMenu(
            new cFormContextMenu(QSize(300, 200), this, Title, Qt::Vertical, QColor(0, 0, 255, 190), FullScreen));
    }
    explicit cSetUpMenuForm(cFormBase* Parent, const QString& Title) : cFormBase(Parent)
    {
        resize(200, 100);
        SetContextMenu(
            new cFormContextMenu(QSize(100, 60), this, Title, Qt::Horizontal, QColor(0, 255, 0, 190), false));
    }
};

class cRefusingClose : public cFormContextMenuCloseInterface
{
public:
    bool CheckClose() override { return mAllow; }
    bool mAllow = false;
};

// Counts the presses that reach a widget.
class cPressCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        mPresses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
    int mPresses = 0;
};

cUserProfile ProfileWith(bool granted)
{
    cUserProfile profile;
    profile.SetPermission(granted, GUARD);
    return profile;
}
} // namespace

class tst_FormContextMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void objectNameIsTheTitleWithoutBlanks_data();
    void objectNameIsTheTitleWithoutBlanks();
    void titleBarFollowsLinesAndScale_data();
    void titleBarFollowsLinesAndScale();
    void panelIsCentredOverTheForm();
    void openingTakesSetupModeFourAndRefusesASecondMenu();
    void stripFollowsTheSetupKeyUnlessDisabledOrDisconnected();
    void leavingSetupClosesTheMenu();
    void permissionGuardsTheMenu();
    void withdrawnPermissionClosesAnOpenMenu();
    void childFormsMenuGoesOnTheLocalLayerAtItsOffset();
    void pressOnThePanelStaysAndOutsidePressClosesUnlessRefused();
    void deletingAnOpenMenuTakesItOffTheLayer();
    void disablingTheMenuWidgetClosesItUntilEnabledAgain();

private:
    cFormContextMenu* Menu(cFormBase* Form) const { return Form->GetContextMenu(); }
    cSetUpMenuForm* ShownForm(const QString& Title);

    std::unique_ptr<cTraceCapture> mTraces;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cControlData::cControlDataInternal> mInternal;
    std::unique_ptr<cUISetupSwitchManager> mSetupSwitch;
    std::unique_ptr<cControlData> mControlData;
    std::vector<std::unique_ptr<cFormHolder>> mHolders;
};

void tst_FormContextMenu::initTestCase()
{
    qRegisterMetaType<sLayeredWidgetDetail>();
    cProjectFontManager::Init(1.0f);
    // The blocking layer's backdrop takes its colour from the theme.
    gThemeColours = new cThemeColours;
}

void tst_FormContextMenu::cleanupTestCase()
{
    delete gThemeColours;
    gThemeColours = nullptr;
}

void tst_FormContextMenu::init()
{
    mTraces = std::make_unique<cTraceCapture>();
    mRouter = std::make_unique<cRouterFixture>();
    cUIManagerHolder::CreateInstance();
    mSetupSwitch = std::make_unique<cUISetupSwitchManager>("Un TouchScreen Setup Switch Manager");
    mInternal = std::make_unique<cControlData::cControlDataInternal>(
        cControlData::cControlDataInternal{nullptr, 2, UNIFIED_SCREEN, mSetupSwitch.get()});
    mControlData = std::make_unique<cControlData>(mInternal.get());
}

void tst_FormContextMenu::cleanup()
{
    mHolders.clear();
    mControlData.reset();
    mInternal.reset();
    mSetupSwitch.reset();
    cUIManagerHolder::DeleteInstance();
    mRouter.reset();
    mTraces.reset();
    cScreenScaling::SetScalingFactor(1.0);
}

cSetUpMenuForm* tst_FormContextMenu::ShownForm(const QString& Title)
{
    auto* form = new cSetUpMenuForm(*mControlData, Title);
    mHolders.push_back(std::make_unique<cFormHolder>(*mControlData, form, HOLDER_SIZE));
    mHolders.back()->show();
    mHolders.back()->AboutToShowForm();
    form->SetContextMenuEnabled(true);
    return form;
}

void tst_FormContextMenu::objectNameIsTheTitleWithoutBlanks_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("name");
    QTest::newRow("input delay") << "Input Delay Options"
                                 << "InputDelayOptionsSetup";
    QTest::newRow("delay units") << "Delay Units"
                                 << "DelayUnitsSetup";
    QTest::newRow("several blanks") << " A  B C "
                                    << "ABCSetup";
}

void tst_FormContextMenu::objectNameIsTheTitleWithoutBlanks()
{
    QFETCH(QString, title);
    QFETCH(QString, name);
    cSetUpMenuForm form(*mControlData, title);
    QCOMPARE(Menu(&form)->objectName(), name);
    QVERIFY(Menu(&form)->isHidden());
    QVERIFY(Menu(&form)->GetSetupStrip()->isHidden());
    QCOMPARE(Menu(&form)->GetTitleDisplay()->GetText(), title);
}

void tst_FormContextMenu::titleBarFollowsLinesAndScale_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("height");
    const QString one = "POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    const QString two = "POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER";
    QTest::newRow("one line at 1.5") << "Delay Units" << 1.5 << one << 48;
    QTest::newRow("two lines at 1.5") << "Global Input Channels\nPEQ Options" << 1.5 << two << 75;
    QTest::newRow("one line at 1") << "Delay Units" << 1.0 << one << 32;
    QTest::newRow("two lines at 1.13") << "A\nB" << 1.13 << two << 56;
}

void tst_FormContextMenu::titleBarFollowsLinesAndScale()
{
    QFETCH(QString, title);
    QFETCH(double, factor);
    QFETCH(QString, style);
    QFETCH(int, height);
    cScreenScaling::SetScalingFactor(factor);
    cSetUpMenuForm form(*mControlData, "Options");
    Menu(&form)->SetMenuPanelTitle(title);
    QCOMPARE(Menu(&form)->GetMenuPanel()->GetStyle(), style);
    QCOMPARE(Menu(&form)->GetMenuPanel()->GetTitleSize(), height);
    QCOMPARE(Menu(&form)->GetMenuPanel()->GetTitle(), title);
}

void tst_FormContextMenu::panelIsCentredOverTheForm()
{
    cSetUpMenuForm form(*mControlData, "Options");
    QCOMPARE(Menu(&form)->geometry(), QRect(QPoint(0, 0), HOLDER_SIZE));
    QCOMPARE(Menu(&form)->GetMenuPanel()->geometry(), QRect(150, 100, 300, 200));
    QCOMPARE(Menu(&form)->GetSetupStrip()->geometry(), QRect(QPoint(0, 0), HOLDER_SIZE));
    // A shown form's resize places the menu anew.
    form.show();
    form.resize(500, 301);
    QCOMPARE(Menu(&form)->size(), QSize(500, 301));
    QCOMPARE(Menu(&form)->GetMenuPanel()->pos(), QPoint(100, 50));
}

void tst_FormContextMenu::openingTakesSetupModeFourAndRefusesASecondMenu()
{
    cSetUpMenuForm* first = ShownForm("First Options");
    cSetUpMenuForm* second = ShownForm("Second Options");
    QSignalSpy firstOpened(Menu(first), &cFormContextMenu::Opened);
    QSignalSpy secondOpened(Menu(second), &cFormContextMenu::Opened);
    QSignalSpy secondClosed(Menu(second), &cFormContextMenu::Closed);
    QSignalSpy keyState(mSetupSwitch.get(), &cUISetupSwitchManager::SetupSwitchState);

    Menu(first)->SetupRequested();
    QCOMPARE(firstOpened.count(), 1);
    QVERIFY(Menu(first)->IsOpen());
    QCOMPARE(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU);
    QCOMPARE(keyState.count(), 1);
    QCOMPARE(keyState[0][0].toBool(), false);
    QVERIFY(first->IsOnLocalLayer(Menu(first)));

    Menu(second)->Open();
    QCOMPARE(secondOpened.count(), 0);
    QCOMPARE(secondClosed.count(), 0);
    QVERIFY(Menu(second)->IsClosed());
    QVERIFY(!second->IsOnLocalLayer(Menu(second)));

    Menu(first)->ForceClose();
    QCOMPARE(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    QVERIFY(!first->IsOnLocalLayer(Menu(first)));
    Menu(second)->Open();
    QCOMPARE(secondOpened.count(), 1);
    QCOMPARE(mTraces->Errors(), QStringList());
}

void tst_FormContextMenu::stripFollowsTheSetupKeyUnlessDisabledOrDisconnected()
{
    cSetUpMenuForm* form = ShownForm("Options");
    cColouredWidget* strip = Menu(form)->GetSetupStrip();
    mSetupSwitch->SwitchState(true);
    QVERIFY(!strip->isHidden());
    mSetupSwitch->SwitchState(false);
    QVERIFY(strip->isHidden());

    Menu(form)->setEnabled(false);
    mSetupSwitch->SwitchState(true);
    QVERIFY(strip->isHidden());
    Menu(form)->setEnabled(true);

    Menu(form)->ConnectSetupSwitch(false);
    mSetupSwitch->SwitchState(true);
    QVERIFY(strip->isHidden());
    Menu(form)->ConnectSetupSwitch(true);
    Menu(form)->ConnectSetupSwitch(true);
    QSignalSpy opened(Menu(form), &cFormContextMenu::Opened);
    mSetupSwitch->SwitchState(true);
    QVERIFY(!strip->isHidden());

    // Pressing the strip opens the menu, whose set-up mode hides the strips.
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(opened.count(), 1);
    QVERIFY(strip->isHidden());
}

void tst_FormContextMenu::leavingSetupClosesTheMenu()
{
    cSetUpMenuForm* form = ShownForm("Options");
    QSignalSpy closed(Menu(form), &cFormContextMenu::Closed);
    mSetupSwitch->ExitAnySetupState();
    QCOMPARE(closed.count(), 0);
    Menu(form)->Open();
    mSetupSwitch->ExitAnySetupState();
    QCOMPARE(closed.count(), 1);
    QVERIFY(Menu(form)->IsClosed());
    QCOMPARE(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
}

void tst_FormContextMenu::permissionGuardsTheMenu()
{
    cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager();
    LogInUser(*profiles, 2, ProfileWith(false));
    cSetUpMenuForm* form = ShownForm("Options");
    QSignalSpy opened(Menu(form), &cFormContextMenu::Opened);
    Menu(form)->SetPermission(GUARD);
    QVERIFY(!Menu(form)->GetPermissionNotice()->isHidden());
    Menu(form)->SetupRequested();
    QCOMPARE(opened.count(), 0);
    QCOMPARE(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);

    Menu(form)->PermissionChanged(true, USER_PERMISSION_EQ);
    QVERIFY(!Menu(form)->GetPermissionNotice()->isHidden());
    LogInUser(*profiles, 3, ProfileWith(true));
    QVERIFY(Menu(form)->GetPermissionNotice()->isHidden());
    Menu(form)->SetupRequested();
    QCOMPARE(opened.count(), 1);
}

void tst_FormContextMenu::withdrawnPermissionClosesAnOpenMenu()
{
    cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUIUserProfileManager();
    cSetUpMenuForm* form = ShownForm("Options");
    Menu(form)->SetPermission(GUARD);
    Menu(form)->RequestOpen();
    QVERIFY(Menu(form)->IsOpen());
    QSignalSpy closed(Menu(form), &cFormContextMenu::Closed);
    LogInUser(*profiles, 4, ProfileWith(false));
    QCOMPARE(closed.count(), 1);
    QVERIFY(Menu(form)->IsClosed());
    QVERIFY(!form->IsOnLocalLayer(Menu(form)));
    QCOMPARE(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
}

void tst_FormContextMenu::childFormsMenuGoesOnTheLocalLayerAtItsOffset()
{
    cSetUpMenuForm* parent = ShownForm("Parent Options");
    auto* child = new cSetUpMenuForm(parent, "Child Options");
    parent->AddChildForm(child);
    child->move(20, 40);
    child->show();
    child->AboutToShowForm();
    QCOMPARE(Menu(child)->geometry(), QRect(20, 40, 200, 100));
    Menu(child)->Open();
    QVERIFY(Menu(child)->IsOpen());
    bool found = false;
    for (const sLayeredWidgetDetail& detail : child->GetLocalLayerQueue())
    {
        if (detail.mWidget == Menu(child))
        {
            found = true;
            // The menu lies over the form's own rectangle, moved by the form's offset from its holder.
            QCOMPARE(detail.mGeometry, QRect(40, 80, 200, 100));
            QCOMPARE(detail.mLayer, cFormContextMenu::MENU_LAYER);
            QVERIFY(detail.mBlocking);
        }
    }
    QVERIFY(found);
    QVERIFY(Menu(child)->parentWidget() != child);
    Menu(child)->ForceClose();
    QCOMPARE(Menu(child)->pos(), QPoint(20, 40));
    QCOMPARE(Menu(child)->parentWidget(), child);
}

void tst_FormContextMenu::pressOnThePanelStaysAndOutsidePressClosesUnlessRefused()
{
    cSetUpMenuForm* form = ShownForm("Options");
    cFormContextMenu* menu = Menu(form);
    menu->Open();
    cPressCounter backdrop;
    menu->installEventFilter(&backdrop);
    QTest::mousePress(menu->GetMenuPanel(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(backdrop.mPresses, 0);
    QVERIFY(menu->IsOpen());

    cRefusingClose refusing;
    menu->SetCloseInterface(&refusing);
    menu->ExternalCloseRequest(QPoint(1, 1));
    QVERIFY(menu->IsOpen());
    refusing.mAllow = true;
    menu->ExternalCloseRequest(QPoint(1, 1));
    QVERIFY(menu->IsClosed());
    menu->SetCloseInterface(nullptr);
}

void tst_FormContextMenu::deletingAnOpenMenuTakesItOffTheLayer()
{
    cSetUpMenuForm* form = ShownForm("Options");
    Menu(form)->Open();
    cColouredWidget* strip = Menu(form)->GetSetupStrip();
    QPointer<cColouredWidget> guard(strip);
    delete Menu(form);
    QVERIFY(form->GetContextMenu() == nullptr);
    QVERIFY(form->GetLocalLayerQueue().isEmpty());
    QVERIFY(guard.isNull());
    QCOMPARE(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
}

void tst_FormContextMenu::disablingTheMenuWidgetClosesItUntilEnabledAgain()
{
    cSetUpMenuForm* form = ShownForm("Options");
    Menu(form)->Open();
    Menu(form)->setEnabled(false);
    QVERIFY(Menu(form)->IsClosed());
    QCOMPARE(mSetupSwitch->GetSetupMode(), cUISetupSwitchManager::SETUP_MODE_NONE);
    Menu(form)->setEnabled(true);
    QVERIFY(Menu(form)->IsOpen());
}

CZ_TEST_MAIN(tst_FormContextMenu)
#include "tst_FormContextMenu.moc"
