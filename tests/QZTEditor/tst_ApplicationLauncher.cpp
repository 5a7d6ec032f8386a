#include "../TraceCapture.h"
#include "QZTCommon/EventLoggerController.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/MixRackSceneHeaderGetter.h"
#include "QZTCommon/QSnakeStatusManager.h"
#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/SystemBusyStatusManager.h"
#include "QZTEditor/Application.h"
#include "QZTEditor/ApplicationLauncher.h"
#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QZTEditor/TouchScreenImageCopy.h"
#include "QZTEditor/USBDriveSelector.h"
#include "QZTEditor/UserInterfaceDialogWrapper.h"
#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/ChannelMapper.h"
#include "ReridOdo/Core/KRBox.h"
#include "Surface/Core/Surface.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TestMain.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

namespace
{
// An item of the main window's QML document, or null.
QQuickItem* FindMainWindowItem(const char* name)
{
    const cApplication* application = cApplication::Instance();
    QQuickItem* root =
        application && application->GetMainQmlWidget() ? application->GetMainQmlWidget()->rootObject() : nullptr;
    return root ? root->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
}

// Whether the embedded touch-screen widget lies above the main QML view.
bool TouchScreenIsRaised()
{
    const cApplication* application = cApplication::Instance();
    const QObjectList siblings = application->GetMainWindow()->children();
    return siblings.indexOf(application->GetPrimaryUserInterfaceDialog()) >
           siblings.indexOf(application->GetMainQmlWidget());
}

// A single touch released on the item's centre.
void Touch(const QQuickItem* item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(cApplication::Instance()->GetMainQmlWidget(), Qt::LeftButton, Qt::NoModifier, centre);
}

// The watch flag belongs to the dispatcher thread, which sets it while it
// holds the poll lock.
bool TouchScreenWatchArmed(const cSurface& surface)
{
    cSyscallLocker lock;
    return surface.GetTouchScreenWatch();
}

QRect SceneRectangle(const QQuickItem* item)
{
    return QRect(item->mapToScene(QPointF(0, 0)).toPoint(), QSize(int(item->width()), int(item->height())));
}
} // namespace

// Runs the launcher's restart loop in this process. Each pass is driven by a
// step function called once from inside that pass's event loop.
class tst_ApplicationLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void scalingFactorIsRoundedDownToFiftieths_data();
    void scalingFactorIsRoundedDownToFiftieths();
    void defaultGeometryFillsTheScreenInsideTheFrame_data();
    void defaultGeometryFillsTheScreenInsideTheFrame();

    void restartRunsAnotherPassAndClosingTheWindowEnds();
    void safeShutDownWithQuitEndsTheLoopAndTheLauncherTakesTheApplicationDown();
    void safeShutDownWithoutQuitKeepsTheWindowRunning();
    void connectedSystemBringsUpTheUserInterface();
    void overviewPictureOpensTheTouchScreenAndKeepsItsStateAcrossARestart();
    void connectedSystemPassesRequestsOnToItsParts();

private:
    using tStep = std::function<void(int pass)>;
    // Runs exec, calling the step once in each pass; the number of passes.
    int RunLauncher(cApplicationLauncher& launcher, const tStep& step, int& result);
    static bool AcceptsConnectionOnObjectNetworkPort();

    std::unique_ptr<QTemporaryDir> mRoot;
    std::unique_ptr<cTraceCapture> mTraces;
};

void tst_ApplicationLauncher::initTestCase()
{
    // As the program entry does.
    qmlRegisterType<cUserInterfaceDialogWrapper>("TVQml", 1, 0, "UserInterfaceDialogWrapper");
    qmlRegisterType<cTouchScreenImageCopy>("TVQml", 1, 0, "TouchScreenImageCopy");
    qmlRegisterType<cUSBDriveSelector>("TVQml", 1, 0, "USBDriveSelector");
    RegisterTouchScreenMetaTypes();
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Launcher Test"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
}

void tst_ApplicationLauncher::init()
{
    mRoot = std::make_unique<QTemporaryDir>();
    QVERIFY(mRoot->isValid());
    cFileLocations::SetDataRoot(mRoot->path());
    QSettings().clear();
    mTraces = std::make_unique<cTraceCapture>();
}

void tst_ApplicationLauncher::cleanup()
{
    mTraces.reset();
    cTouchScreenFontManager::Cleanup();
    cFileLocations::SetDataRoot(QString());
    mRoot.reset();
}

void tst_ApplicationLauncher::scalingFactorIsRoundedDownToFiftieths_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<int>("cellSize");
    QTest::newRow("1.2345") << 1.2345 << 1.22 << 61;
    QTest::newRow("exact") << 1.0 << 1.0 << 50;
    QTest::newRow("just below a step") << 0.999 << 0.98 << 49;
    QTest::newRow("smallest") << 0.5 << 0.5 << 25;
    QTest::newRow("single precision 1.22") << double(1.22f) << 1.22 << 61;
}

void tst_ApplicationLauncher::scalingFactorIsRoundedDownToFiftieths()
{
    QFETCH(double, factor);
    QFETCH(double, rounded);
    QFETCH(int, cellSize);
    QCOMPARE(cApplicationLauncher::RoundScalingFactor(factor), rounded);
    QCOMPARE(cApplicationLauncher::ScalingSteps(factor), cellSize);
}

void tst_ApplicationLauncher::defaultGeometryFillsTheScreenInsideTheFrame_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("no frame") << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600) << QRect(0, 0, 1920, 1080);
    QTest::newRow("decorated") << QRect(100, 50, 1010, 835) << QRect(105, 80, 1000, 800) << QRect(5, 30, 1910, 1045);
    // Integer division: the odd pixel of the frame goes to the right.
    QTest::newRow("odd extra width") << QRect(0, 0, 1011, 830) << QRect(5, 25, 1000, 800) << QRect(5, 25, 1909, 1050);
}

void tst_ApplicationLauncher::defaultGeometryFillsTheScreenInsideTheFrame()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, client);
    QFETCH(QRect, expected);
    QCOMPARE(cApplicationLauncher::DefaultClientRect(frame, client, 1920, 1080), expected);
}

bool tst_ApplicationLauncher::AcceptsConnectionOnObjectNetworkPort()
{
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), 51321);
    const bool connected = probe.waitForConnected(5000);
    probe.abort();
    return connected;
}

int tst_ApplicationLauncher::RunLauncher(cApplicationLauncher& launcher, const tStep& step, int& result)
{
    int passes = 0;
    // Cleared when its pass deletes it: the next pass may get the same address.
    QPointer<cApplication> seen;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, this,
            [&]()
            {
                cApplication* application = cApplication::Instance();
                if (application && application != seen.data() && launcher.IsRunning())
                {
                    seen = application;
                    step(++passes);
                }
            });
    poll.start();
    // Ends a run that fails to end by itself.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    watchdog.setInterval(60000);
    connect(&watchdog, &QTimer::timeout, &launcher, [&launcher]() { launcher.GetMainWindow()->close(); });
    watchdog.start();

    result = launcher.exec(QCoreApplication::instance());
    return passes;
}

void tst_ApplicationLauncher::restartRunsAnotherPassAndClosingTheWindowEnds()
{
    auto* launcher = new cApplicationLauncher(nullptr);
    // Nothing stored yet: the first start covers the screen.
    QVERIFY(launcher->GetMainWindow()->windowState() & Qt::WindowFullScreen);
    QCOMPARE(launcher->GetMainWindow()->minimumSize(), QSize(800, 600));
    QPointer<cEventLoggerController> controller = new cEventLoggerController();
    auto* second = new cEventLoggerController();
    launcher->SetEventLoggerController(controller);
    launcher->SetEventLoggerController(second);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("EventLoggerController already set!")), 1);
    delete second;

    QList<cApplication*> applications;
    QList<cRemoteConnectionManager*> managers;
    QList<cMultiUnitFinder*> finders;
    QList<bool> listening;
    QList<bool> qmlWidgetHoldsApplication;
    int result = -1;
    const int passes = RunLauncher(
        *launcher,
        [&](int pass)
        {
            applications << cApplication::Instance();
            managers << launcher->GetRemoteConnectionManager();
            finders << gMultiUnitFinder;
            listening << AcceptsConnectionOnObjectNetworkPort();
            auto* widget =
                launcher->GetMainWindow()->findChild<cQQuickWidgetWithOwnContext*>(QStringLiteral("mainQmlWidget"));
            qmlWidgetHoldsApplication << (widget &&
                                          widget->GetContext()->contextProperty("_application").value<QObject*>() ==
                                              cApplication::Instance());
            if (pass < 3)
            {
                cApplicationLauncher::RequestApplicationRestart();
            }
            else
            {
                launcher->GetMainWindow()->close();
            }
        },
        result);
    QCOMPARE(passes, 3);
    QCOMPARE(result, 0);
    QCOMPARE(listening, QList<bool>({true, true, true}));
    QCOMPARE(qmlWidgetHoldsApplication, QList<bool>({true, true, true}));
    QVERIFY(applications[0] != nullptr);
    // What survives a restart is the same object in every pass.
    QCOMPARE(managers[1], managers[0]);
    QCOMPARE(managers[2], managers[0]);
    QCOMPARE(finders[1], finders[0]);
    QCOMPARE(finders[2], finders[0]);
    QCOMPARE(cApplication::Instance(), nullptr);
    QCOMPARE(gMultiUnitFinder, nullptr);
    QCOMPARE(gSystemBusyStatusManager, nullptr);
    QCOMPARE(gShowRecallActivationManager, nullptr);
    QVERIFY(controller.isNull());
    QCOMPARE(mTraces->Events().filter(QStringLiteral("System Started")).size(), 6);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Could not open file")), 0);
    QCOMPARE(mTraces->CountErrors(QStringLiteral("Couldn't open firmware history")), 0);

    QFile history(cFileLocations::FirmwareHistoryFilePath(cFileLocations::APP_TYPE_CADENZOR));
    QVERIFY(history.open(QIODevice::ReadOnly));
    QCOMPARE(history.readAll(), QByteArray(FIRMWARE_VERSION_TEXT));
    QVERIFY(QFile::exists(cFileLocations::BootedDirectory() + QStringLiteral(".booted_successfully")));

    QVERIFY(QSettings().value(QStringLiteral("MainWindowGeometry")).toByteArray().isEmpty());
    delete launcher;
    QVERIFY(!QSettings().value(QStringLiteral("MainWindowGeometry")).toByteArray().isEmpty());
}

void tst_ApplicationLauncher::safeShutDownWithQuitEndsTheLoopAndTheLauncherTakesTheApplicationDown()
{
    cApplicationLauncher launcher(nullptr);
    QPointer<cQQuickWidgetWithOwnContext> widget;
    int result = -1;
    const int passes = RunLauncher(
        launcher,
        [&](int)
        {
            widget = cApplication::Instance()->GetMainQmlWidget();
            cApplication::Instance()->ShutDownRequested(true);
        },
        result);
    QCOMPARE(passes, 1);
    QCOMPARE(result, 0);
    QCOMPARE(mTraces->Events().filter(QStringLiteral("System Shutdown")).size(), 1);
    // The launcher stopped the application: its QML view is gone with it.
    QVERIFY(widget.isNull());
    QCOMPARE(cApplication::Instance(), nullptr);
}

void tst_ApplicationLauncher::safeShutDownWithoutQuitKeepsTheWindowRunning()
{
    cApplicationLauncher launcher(nullptr);
    int result = -1;
    bool stillThere = false;
    const int passes = RunLauncher(
        launcher,
        [&](int)
        {
            cApplication* application = cApplication::Instance();
            application->ShutDownRequested(false);
            QTRY_VERIFY_WITH_TIMEOUT(mTraces->Events().filter(QStringLiteral("System Shutdown")).size() == 1, 5000);
            stillThere = cApplication::Instance() == application && launcher.IsRunning();
            launcher.GetMainWindow()->close();
        },
        result);
    QCOMPARE(passes, 1);
    QVERIFY(stillThere);
    QCOMPARE(result, 0);
    QCOMPARE(cApplication::Instance(), nullptr);
}

void tst_ApplicationLauncher::connectedSystemBringsUpTheUserInterface()
{
    cApplicationLauncher launcher(nullptr);
    int result = -1;
    bool connected = false;
    bool sceneHeaderGetterRegistered = false;
    bool histogramManagerMade = false;
    int stateChangesReachingTheDialog = 0;
    RunLauncher(
        launcher,
        [&](int)
        {
            cApplication* application = cApplication::Instance();
            QTRY_COMPARE_WITH_TIMEOUT(application->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK, 20000);
            connected = true;
            {
                cSyscallLocker lock;
                sceneHeaderGetterRegistered = application->GetSceneHeaderGetter() &&
                                              gRegistryRouter->FindLocalObject("Scene Header Getter") ==
                                                  static_cast<cNetObject*>(application->GetSceneHeaderGetter());
            }
            histogramManagerMade = application->GetHistogramManager() != nullptr;
            QSignalSpy changing(application->GetPrimaryUserInterfaceDialog(),
                                &cUserInterfaceDialog::RemoteConnectionStateChanging);
            emit launcher.GetRemoteConnectionManager()->RemoteConnectionStateChanging();
            stateChangesReachingTheDialog = changing.count();
            launcher.GetMainWindow()->close();
        },
        result);
    QVERIFY(connected);
    QVERIFY(sceneHeaderGetterRegistered);
    QVERIFY(histogramManagerMade);
    QCOMPARE(stateChangesReachingTheDialog, 1);
    QCOMPARE(cApplication::Instance(), nullptr);
}

void tst_ApplicationLauncher::overviewPictureOpensTheTouchScreenAndKeepsItsStateAcrossARestart()
{
    cApplicationLauncher launcher(nullptr);
    int result = -1;
    const int passes = RunLauncher(
        launcher,
        [&](int pass)
        {
            cApplication* application = cApplication::Instance();
            QTRY_COMPARE_WITH_TIMEOUT(application->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(FindMainWindowItem("touchScreenPicture"), 10000);
            QQuickItem* picture = FindMainWindowItem("touchScreenPicture");
            QQuickItem* frame = FindMainWindowItem("touchScreenFrame");
            QQuickItem* wrapper = FindMainWindowItem("touchScreenWrapper");
            QVERIFY(frame && wrapper && FindMainWindowItem("systemSetupPage"));
            QCOMPARE(mTraces->CountErrors(QStringLiteral("qml")), 0);
            if (pass == 1)
            {
                QCOMPARE(picture->state(), QStringLiteral("small"));
                QVERIFY(picture->isVisible());
                QVERIFY(!wrapper->isVisible());
                QVERIFY(!TouchScreenIsRaised());

                Touch(frame);
                QCOMPARE(picture->state(), QStringLiteral("large"));
                // Raised only once the picture has grown into the wrapper.
                QTRY_VERIFY_WITH_TIMEOUT(wrapper->isVisible(), 5000);
                QVERIFY(!picture->isVisible());
                QVERIFY(TouchScreenIsRaised());
                QCOMPARE(application->GetPrimaryUserInterfaceDialog()->geometry(), SceneRectangle(wrapper));

                Touch(frame);
                QCOMPARE(picture->state(), QStringLiteral("small"));
                QVERIFY(!wrapper->isVisible());
                QVERIFY(picture->isVisible());
                QVERIFY(!TouchScreenIsRaised());

                Touch(frame);
                QTRY_VERIFY_WITH_TIMEOUT(TouchScreenIsRaised(), 5000);
                cApplicationLauncher::RequestApplicationRestart();
                return;
            }
            // The state was kept across the restart.
            QCOMPARE(picture->state(), QStringLiteral("large"));
            QTRY_VERIFY_WITH_TIMEOUT(wrapper->isVisible() && TouchScreenIsRaised(), 5000);

            // A windowed touch screen has its own window, which a touch brings forward.
            application->setTouchscreenSettings(true, application->GetWindowedTouchScreenSize());
            picture = FindMainWindowItem("touchScreenPicture");
            frame = FindMainWindowItem("touchScreenFrame");
            QCOMPARE(picture->state(), QStringLiteral("small"));
            application->GetWindowedContainer()->hide();
            Touch(frame);
            QCOMPARE(picture->state(), QStringLiteral("small"));
            QVERIFY(application->GetWindowedContainer()->isVisible());
            launcher.GetMainWindow()->close();
        },
        result);
    QCOMPARE(passes, 2);
    QCOMPARE(result, 0);
    QCOMPARE(QSettings().value(QStringLiteral("TouchScreenState")).toString(), QStringLiteral("small"));
}

void tst_ApplicationLauncher::connectedSystemPassesRequestsOnToItsParts()
{
    cApplicationLauncher launcher(nullptr);
    int result = -1;
    RunLauncher(
        launcher,
        [&](int)
        {
            cApplication* application = cApplication::Instance();
            QTRY_COMPARE_WITH_TIMEOUT(application->GetTouchscreenApplicationState(), TSAS_CONNECTED_OK, 20000);
            cSurface* surface = application->GetSurface();
            cChannelMapper* mapper = application->GetReridOdo()->GetAudioCore()->GetChannelMapper();

            // The identification re-arms the watch of a touch-screen process seen to exit.
            cTVNetMessage rearm(0);
            {
                cSyscallLocker lock;
                surface->SetTouchScreenWatch(false);
                rearm.mConnectionId = 0;
                rearm.mDestination = surface->GetSurfaceIdentification()->GetHandle();
                rearm.mSource = rearm.mDestination;
                rearm.mMethod = cSurfaceIdentification::TOUCH_SCREEN_WATCH_PARAMETER;
            }
            SyscallSendMessage(rearm);
            QTRY_VERIFY_WITH_TIMEOUT(TouchScreenWatchArmed(*surface), 10000);

            {
                cSyscallLocker lock;
                // A rack location's report reaches the rack's mapper, which puts
                // the location's first trim back to unity; a surface's does not.
                sQSnakeDeviceStatus status{};
                const UWORD firstTrim = UWORD(130 + 128 * cQSnakeStatusManager::MIXRACK_PORTB_2);
                mapper->SetQSnakeInputGain(UWORD(64 * cQSnakeStatusManager::MIXRACK_PORTB_2), GAIN(0x8001), false);
                const ULONG muted = mapper->GetCoefficient(firstTrim);
                QVERIFY(muted != ULONG(1) << 27);
                application->QSnakeDeviceStatusChanging(cQSnakeStatusManager::SURFACE_PORTB_1, status);
                application->QSnakeDeviceStatusChanged(cQSnakeStatusManager::SURFACE_PORTB_1, status);
                QCOMPARE(mapper->GetCoefficient(firstTrim), muted);
                application->QSnakeDeviceStatusChanging(cQSnakeStatusManager::MIXRACK_PORTB_2, status);
                application->QSnakeDeviceStatusChanged(cQSnakeStatusManager::MIXRACK_PORTB_2, status);
                QCOMPARE(mapper->GetCoefficient(firstTrim), ULONG(1) << 27);
            }

            application->DisableScreenTransition(true);
            QVERIFY(application->GetPrimaryUserInterfaceDialog()->AreScreenTransitionsDisabled());
            application->DisableScreenTransition(false);
            QVERIFY(!application->GetPrimaryUserInterfaceDialog()->AreScreenTransitionsDisabled());
            launcher.GetMainWindow()->close();
        },
        result);
    QCOMPARE(result, 0);
}

CZ_TEST_MAIN(tst_ApplicationLauncher)
#include "tst_ApplicationLauncher.moc"
