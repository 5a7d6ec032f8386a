#include "../RouterFixture.h"
#include "../TraceCapture.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZTEditor/Application.h"
#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace
{
// Repeater items are found through the item tree, not the object tree.
QQuickItem* FindItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
    {
        return item;
    }
    for (QQuickItem* child : item->childItems())
    {
        if (QQuickItem* found = FindItem(child, name))
        {
            return found;
        }
    }
    return nullptr;
}
} // namespace

// The windowed touch screen's left strip carries the screen-select keys and
// the set-up key of a surface's touch screen.
class tst_WindowedTouchScreenKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysReachTheTouchScreen();

private:
    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cRouterFixture> mRouter;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_WindowedTouchScreenKeys::initTestCase()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    // The keys' signal is read here before any page manager registers its type.
    qRegisterMetaType<eTFTSwitchStates>("eTFTSwitchStates");
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Windowed Touch Screen Keys Test"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

void tst_WindowedTouchScreenKeys::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mRoot->isValid());
    cFileLocations::SetDataRoot(mRoot->path());
    QSettings().clear();
    mRouter = std::make_unique<cRouterFixture>();
    mTraces = std::make_unique<cTraceCapture>();
    cApplication::SetScreenScalingFactor();
}

void tst_WindowedTouchScreenKeys::cleanup()
{
    mTraces.reset();
    mRouter.reset();
    cTouchScreenFontManager::Cleanup();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_WindowedTouchScreenKeys::keysReachTheTouchScreen()
{
    cApplication touchScreen(cFileLocations::APP_TYPE_CADENZOR);
    touchScreen.setTouchscreenSettings(true, 1.0f);
    QVERIFY(touchScreen.GetLeftPanel());
    QQuickItem* root = touchScreen.GetLeftPanel()->rootObject();
    QVERIFY(root != nullptr);
    for (int state = 0; state < 10; ++state)
    {
        QVERIFY(FindItem(root, QStringLiteral("screenSelectKey%1").arg(state)) != nullptr);
    }
    QVERIFY(FindItem(root, QStringLiteral("setupKey")) != nullptr);

    cUISetupSwitchManager* setupSwitch = touchScreen.GetPrimaryUserInterfaceDialog()->GetSetupSwitchManager();
    QSignalSpy setup(setupSwitch, &cUISetupSwitchManager::SetupSwitchState);
    touchScreen.setTouchScreenSetupKey(true);
    QCOMPARE(setup.count(), 1);
    QCOMPARE(setup[0][0].toBool(), true);

    bool holderMade = false;
    if (cUIManagerHolder::Instance() == nullptr)
    {
        cUIManagerHolder::CreateInstance();
        holderMade = true;
    }
    QSignalSpy key(cUIManagerHolder::Instance(), &cUIManagerHolder::TFTSwitchChanged);
    touchScreen.pressScreenSelectKey(TFT_IO, true);
    touchScreen.pressScreenSelectKey(TFT_IO, false);
    // Out of the keys' range: nothing.
    touchScreen.pressScreenSelectKey(TFT_NONE, true);
    touchScreen.pressScreenSelectKey(-1, true);
    QCOMPARE(key.count(), 2);
    QCOMPARE(*static_cast<const eTFTSwitchStates*>(key[0][0].constData()), TFT_IO);
    QCOMPARE(key[0][1].toBool(), true);
    QCOMPARE(key[1][1].toBool(), false);

    // A new size asks the owner of the set-up key to leave.
    QVERIFY(setupSwitch->RequestSetupAccess(cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU));
    QSignalSpy exit(touchScreen.GetPrimaryUserInterfaceDialog()->GetSetupSwitchManager(),
                    &cUISetupSwitchManager::ExitSetupState);
    emit touchScreen.windowedTouchScreenSizeChanged();
    QCOMPARE(exit.count(), 1);
    if (holderMade)
    {
        cUIManagerHolder::DeleteInstance();
    }
    touchScreen.StopApplication();
}

CZ_TEST_MAIN(tst_WindowedTouchScreenKeys)
#include "tst_WindowedTouchScreenKeys.moc"
