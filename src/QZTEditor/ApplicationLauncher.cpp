#include "QZTEditor/ApplicationLauncher.h"

#include "QZTCommon/EventLoggerController.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ShowRecallActivationManager.h"
#include "QZTCommon/SystemBusyStatusManager.h"
#include "QZTEditor/Application.h"
#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilderNorix.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/MultiUnitFinder.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TouchScreen/Core/ApplicationUtility.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

qint64 gApplicationStartTime = 0;
bool cApplicationLauncher::mRestartApplication = false;

namespace
{
const char* const FIND_NAMES[] = {"Pelora Rack Reridodo Find",
                                  "Wendra Find",
                                  "QZT Find",
                                  "Ostrel88 Find",
                                  "QZT Surface Find",
                                  "RC 6 Find",
                                  "RC 8 Find",
                                  "RC 1 Find",
                                  "Vesk-8 Find"};

constexpr int SCALING_STEPS = 50;
constexpr int MINIMUM_WIDTH = 800;
constexpr int MINIMUM_HEIGHT = 600;
} // namespace

cApplicationLauncher::cApplicationLauncher(QObject* parent) : QObject(parent), mMainWindow(new QWidget(nullptr))
{
    // Without OpenGL (an off-screen or bare X display) the QML views draw in
    // software rather than aborting the program.
    QOpenGLContext probe;
    if (QQuickWindow::sceneGraphBackend() != QLatin1String("software") && !probe.create())
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }
    SetMainWindowGeometry();
    mMainWindow->installEventFilter(this);
    auto* layout = new QVBoxLayout(mMainWindow);
    layout->setContentsMargins(0, 0, 0, 0);
}

cApplicationLauncher::~cApplicationLauncher()
{
    if (mMainWindow)
    {
        SaveMainWindowGeometry();
        if (!mMainWindow->parent())
        {
            delete mMainWindow;
        }
    }
}

QRect cApplicationLauncher::DefaultClientRect(const QRect& frame, const QRect& client, int screenWidth,
                                              int screenHeight)
{
    const int extraWidth = frame.width() - client.width();
    const int extraHeight = frame.height() - client.height();
    const int topFrame = client.top() - frame.top();
    return QRect(extraWidth / 2, topFrame, screenWidth - extraWidth, screenHeight - extraHeight);
}

void cApplicationLauncher::SetMainWindowGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    const QRect defaultRect = DefaultClientRect(mMainWindow->frameGeometry(), mMainWindow->geometry(),
                                                screenSize.width(), cApplication::GetPrimaryScreenAvailableHeight());
    const QByteArray stored = QSettings().value(SETTINGS_MAIN_WINDOW_GEOMETRY).toByteArray();
    if (!stored.isEmpty())
    {
        mMainWindow->restoreGeometry(stored);
    }
    else
    {
        mMainWindow->setGeometry(defaultRect);
        mMainWindow->showFullScreen();
    }
    mMainWindow->setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
}

void cApplicationLauncher::SaveMainWindowGeometry()
{
    QSettings().setValue(SETTINGS_MAIN_WINDOW_GEOMETRY, mMainWindow->saveGeometry());
}

void cApplicationLauncher::SetEventLoggerController(cEventLoggerController* controller)
{
    if (mEventLoggerController)
    {
        TRACE_ERROR("EventLoggerController already set!");
        return;
    }
    mEventLoggerController = controller;
}

int cApplicationLauncher::ScalingSteps(double factor)
{
    return int(factor * SCALING_STEPS);
}

double cApplicationLauncher::RoundScalingFactor(double factor)
{
    return double(ScalingSteps(factor)) / SCALING_STEPS;
}

int cApplicationLauncher::exec(QCoreApplication*)
{
    mRemoteConnectionManager = new cRemoteConnectionManager(this);
    gMultiUnitFinder = new cMultiUnitFinder(this);
    for (const char* findName : FIND_NAMES)
    {
        gMultiUnitFinder->StartFindingUnits(QString::fromLatin1(findName), true);
    }
    cApplication::SetScreenScalingFactor();

    int result = 0;
    bool firstPass = true;
    do
    {
        result = RunPass(firstPass);
        firstPass = false;
    } while (mRestartApplication);

    delete gMultiUnitFinder;
    gMultiUnitFinder = nullptr;
    delete mRemoteConnectionManager;
    mRemoteConnectionManager = nullptr;
    delete mEventLoggerController;
    mEventLoggerController = nullptr;
    return result;
}

int cApplicationLauncher::RunPass(bool firstPass)
{
    mRestartApplication = false;
    QElapsedTimer bootTimer;
    bootTimer.start();

    cNetworkConnection::AllowInstanceOf(true);
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, false);

    gSystemBusyStatusManager = new cSystemBusyStatusManager();
    gSystemBusyStatusNode = new cSystemBusyStatusNode(SYSTEM_BUSY_DEVICE_EDITOR);
    SetSystemBuilder(new cSystemBuilderNorix(mRemoteConnectionManager));
    gShowRecallActivationManager = new cShowRecallActivationManager(gSystemBusyStatusManager);
    mRemoteConnectionManager->SetShowRecallActivationManager(gShowRecallActivationManager);
    mRemoteConnectionManager->EnterUnconnectedState();
    cNetworkConnection::Instance()->InitialiseLostComms();

    cApplication::CreateInstance();
    cApplication::Instance()->StartApplication(mMainWindow, mRemoteConnectionManager);
    ApplicationStarted(firstPass);

    mRunning = true;
    mRemoteConnectionManager->ConnectNetworkConnectionSignals();
    TRACE_DEBUG("Booted in: %lldms", qint64(bootTimer.elapsed()));
    TRACE_DEBUG("Booted");
    TRACE_DIAGNOSTIC("System Started");
    SyscallSetStartTicks(true);

    const int result = QCoreApplication::exec();

    // From here on no queued event of this pass is processed.
    mRunning = false;
    SyscallSetStartTicks(false);
    if (mRestartApplication)
    {
        mRemoteConnectionManager->DeleteNetObjects();
    }
    else
    {
        mRemoteConnectionManager->ClearupConnectionObjects();
    }
    if (cApplication* application = cApplication::Instance())
    {
        application->StopApplication();
        application->QuitSyscallAndWait();
    }
    cNetworkConnection::Instance()->UninitialiseLostComms();
    cNetworkConnection::DeleteInstance();
    cNetworkConnection::AllowInstanceOf(false);
    cApplication::DeleteInstance();

    mRemoteConnectionManager->SetShowRecallActivationManager(nullptr);
    delete gSystemBusyStatusNode;
    gSystemBusyStatusNode = nullptr;
    delete gShowRecallActivationManager;
    gShowRecallActivationManager = nullptr;
    delete gSystemBusyStatusManager;
    gSystemBusyStatusManager = nullptr;
    UninitialiseSyscall();
    return result;
}

void cApplicationLauncher::ApplicationStarted(bool firstPass)
{
    if (firstPass)
    {
        cApplicationUtility::RegisterFonts();
    }
    TRACE_DEBUG("Booted in: %lldms", QDateTime::currentMSecsSinceEpoch() - gApplicationStartTime);

    QDir().mkpath(cFileLocations::BootedDirectory());
    QFile marker(cFileLocations::BootedDirectory() + QStringLiteral(".booted_successfully"));
    if (!marker.open(QIODevice::ReadWrite))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(marker.fileName()));
    }
    marker.close();
    TRACE_DEBUG("Booted");
    TRACE_DIAGNOSTIC("System Started");
    SyscallSetStartTicks(true);
}

bool cApplicationLauncher::eventFilter(QObject* object, QEvent* event)
{
    if (object == mMainWindow && event->type() == QEvent::Close)
    {
        QCoreApplication::quit();
        return true;
    }
    return false;
}

void cApplicationLauncher::RequestApplicationRestart()
{
    mRestartApplication = true;
    QCoreApplication::quit();
}
