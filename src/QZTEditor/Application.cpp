#include "QZTEditor/Application.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/MixRackSceneHeaderGetter.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZTEditor/ApplicationLauncher.h"
#include "QZTEditor/EditorMeteringRepeater.h"
#include "QZTEditor/EditorQmlResources.h"
#include "QZTEditor/RemoteConnection/QmlAssignmentsUtility.h"
#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QZTEditor/RemoteConnection/SurfaceQmlBackEnd.h"
#include "QZTEditor/UnitUpdatePageBackend.h"
#include "QZTQtGUIComponents/FXGUIFontManager.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRBox.h"
#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "Surface/SoftControls/IPCtlrSurfaceManagerHolder.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/HardwareFailure.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"
#include "TouchScreen/Core/HistogramManager.h"
#include "TouchScreen/Core/QMLEngineManager.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenImageCaches.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstring>

cApplication* cApplication::Application = nullptr;
QMutex cApplication::SingletonMutex;

namespace
{
const char* const APPLICATION_PROPERTY = "_application";
const char* const MAIN_QML_DOCUMENT = "qrc:///qml/main.qml";
const char* const LEFT_PANEL_QML_DOCUMENT = "qrc:///qml/WindowedTouchScreenLeftPanel.qml";
const char* const RIGHT_PANEL_QML_DOCUMENT = "qrc:///qml/WindowedTouchScreenRightPanel.qml";

// Per current state, bit n set when a request for state n is accepted.
constexpr ULONG NUMBER_OF_APPLICATION_STATES = 8;
constexpr UBYTE SURFACE_TRANSITIONS[NUMBER_OF_APPLICATION_STATES] = {0x8E, 0xF8, 0xC0, 0xC0, 0xC0, 0xC0, 0xC0, 0x00};
constexpr UBYTE TOUCHSCREEN_TRANSITIONS[NUMBER_OF_APPLICATION_STATES] = {0x96, 0xE4, 0xF8, 0xF0,
                                                                         0xC0, 0xC0, 0xC0, 0x00};

const char* const CONNECTION_FAILED_NAMES[] = {"TSCFST_INVALID_STATE",
                                               "TSCFST_SURFACE_CONNECTION_TIMEOUT",
                                               "TSCFST_SURFACE_HARDWARE_FAILURE",
                                               "TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH",
                                               "TSCFST_SURFACE_UNIT_TYPE_INVALID",
                                               "TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED",
                                               "TSCFST_RERIDODO_HARDWARE_FAILURE",
                                               "TSCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH",
                                               "TSCFST_RERIDODO_UNIT_TYPE_INVALID",
                                               "TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED",
                                               "TSCFST_SURFACE_REPORTS_RERIDODO_HARDWARE_FAILURE",
                                               "TSCFST_SURFACE_REPORTS_RERIDODO_FIRMWARE_VERSION_MISMATCH",
                                               "TSCFST_SURFACE_REPORTS_RERIDODO_UNIT_TYPE_INVALID"};
constexpr ULONG NUMBER_OF_CONNECTION_FAILED_SUB_TYPES = sizeof(CONNECTION_FAILED_NAMES) / sizeof(char*);

bool IsStateChangeAccepted(const UBYTE (&transitions)[NUMBER_OF_APPLICATION_STATES], ULONG current, ULONG requested,
                           const char* currentName)
{
    if (requested >= NUMBER_OF_APPLICATION_STATES)
    {
        TRACE_ERROR("Unhandled ApplicationState: %d", int(requested));
        return false;
    }
    if (current >= NUMBER_OF_APPLICATION_STATES)
    {
        TRACE_ERROR("Unhandled %s: %d", currentName, int(current));
        return false;
    }
    return (transitions[current] >> requested) & 1;
}

// The unit a failure sub type names, for the detail of its trace.
const cDiscoveryObjectBase* FailedUnit(eTouchScreenConnectionFailedSubTypes subType)
{
    if (subType >= TSCFST_SURFACE_HARDWARE_FAILURE && subType <= TSCFST_SURFACE_UNIT_TYPE_INVALID)
    {
        return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    }
    if (subType >= TSCFST_RERIDODO_HARDWARE_FAILURE && subType <= TSCFST_RERIDODO_UNIT_TYPE_INVALID)
    {
        return cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    }
    return nullptr;
}

// The traced detail of a failure: the unit's hardware-failure code, firmware
// version or unit type.
QByteArray ConnectionFailedDetail(eTouchScreenConnectionFailedSubTypes subType)
{
    const cDiscoveryObjectBase* unit = FailedUnit(subType);
    if (!unit)
    {
        return QByteArray();
    }
    switch (subType)
    {
    case TSCFST_SURFACE_HARDWARE_FAILURE:
    case TSCFST_RERIDODO_HARDWARE_FAILURE:
        return QString::asprintf(": %d", int(unit->GetBootStatus())).toLatin1();
    case TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH:
    case TSCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH:
        return QString::asprintf(": %d.%d %s", unit->GetVersionMajor(), unit->GetVersionMinor(),
                                 unit->HasVersionLetter() ? "BETA" : "")
            .toLatin1();
    default:
        return QString::asprintf(": %d", int(unit->GetUnitType())).toLatin1();
    }
}

// Heights of the default and the primary screen; both are the primary one in
// this program.
int DefaultScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : cApplication::TOUCH_SCREEN_HEIGHT;
}

float LargestScalingFactor()
{
    return float(DefaultScreenHeight()) / cApplication::REFERENCE_SCREEN_HEIGHT;
}

// The embedded touch screen sits hidden behind the main QML view, so its
// widgets are not repainted.
void AllowTouchScreenUpdates(bool windowed)
{
    cDrawingUtility::mAllowUpdates = windowed;
    cBasicMeterWidget::mAllowUpdates = windowed;
}
} // namespace

void cApplication::CreateInstance()
{
    if (Application)
    {
        TRACE_ERROR("Application already created!");
        return;
    }
    QMutexLocker lock(&SingletonMutex);
    Application = new cApplication(cFileLocations::APP_TYPE_CADENZOR);
}

void cApplication::DeleteInstance()
{
    cApplication* application;
    {
        QMutexLocker lock(&SingletonMutex);
        application = Application;
        Application = nullptr;
    }
    delete application;
}

cApplication::cApplication(cFileLocations::eAppType appType) : mAppType(appType)
{
    cEditorQmlResources::Initialise();
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    qRegisterMetaType<eTouchScreenApplicationState>("eTouchScreenApplicationState");
    qRegisterMetaType<eTouchScreenConnectionFailedSubTypes>("eTouchScreenConnectionFailedSubTypes");
    // Every state request is carried out later on the GUI thread, in order.
    connect(this, &cApplication::SetSurfaceApplicationState, this, &cApplication::SurfaceApplicationStateSlot,
            Qt::QueuedConnection);
    connect(this, &cApplication::SetTouchscreenApplicationState, this, &cApplication::TouchscreenApplicationStateSlot,
            Qt::QueuedConnection);

    QSettings settings;
    mWindowedTouchScreen =
        settings.value(SETTINGS_WINDOWED_TOUCHSCREEN, SETTINGS_WINDOWED_TOUCHSCREEN_DEFAULT).toBool();
    AllowTouchScreenUpdates(mWindowedTouchScreen);
    mWindowedTouchScreenSize =
        settings
            .value(SETTINGS_WINDOWED_TOUCHSCREEN_SIZE,
                   MapScreenScalingToTouchScreenSizeFraction(float(cScreenScaling::GetScalingFactor())))
            .toFloat();

    // A loss is handled on the thread that notices it.
    if (cNetworkConnection* connection = cNetworkConnection::Instance())
    {
        connect(connection, &cNetworkConnection::LostComms, this, &cApplication::LostComms, Qt::DirectConnection);
        connect(connection, &cNetworkConnection::ConnectionDisconnected, this, &cApplication::ConnectionDisconnected,
                Qt::DirectConnection);
    }
    cTouchScreenApplicationInterface::SetInstance(this);
}

cApplication::~cApplication()
{
    if (cTouchScreenApplicationInterface::Instance() == this)
    {
        cTouchScreenApplicationInterface::SetInstance(nullptr);
    }
    delete mUnitUpdatePageBackend;
    // The next pass links its on-screen surface only once it is connected.
    cQmlAssignmentsUtility::mDelayingCreateAssignments = true;
    DeleteActionTickDriver();
    DeleteEventLogServer();
    delete mTCPServer;
    delete mHistogramManager;
    cUIManagerHolder::DeleteInstance();
    cUIManagerHolder::SetQSnakeStatusManagerParent(nullptr);
    SyscallMessagesPollLock();
    delete mMeteringRepeater;
    mMeteringRepeater = nullptr;
    SyscallMessagesPollUnLock();
    delete mUSBHotPlugFileManager;

    SyscallMessagesPollLock();
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
    delete mSceneHeaderGetter;
    delete mSurface;
    SyscallMessagesPollUnLock();

    // Its thread may be waiting for the dispatcher, so not under the lock.
    if (mKRBox)
    {
        mKRBox->DestroyTCPMIDIServerThread();
    }
    SyscallMessagesPollLock();
    delete mKRBox;
    SyscallMessagesPollUnLock();

    DeleteSyscallThread();
}

void cApplication::StartApplication(QWidget* mainWindow, cRemoteConnectionManager* remoteConnectionManager)
{
    mRemoteConnectionManager = remoteConnectionManager;
    mSurfaceHostName[0] = '\0';

    // The dispatcher must not deliver to half-built objects.
    SyscallMessagesPollLock();
    mKRBox = new cKRBox(this);
    mSurface = new cSurface(this, this);
    mSurface->GetSurfaceIdentification()->SetBootStatus(HARDWARE_FAILURE_NONE);
    // An empty host name addresses the rack and surface of this process.
    cDiscovery::Instance()->Connect("", this, true);
    cSurfaceDiscovery::Instance()->Connect("", this);
    CreateEventLogServer();
    CheckFirmwareVersionCompatibility();
    CreateSyscallThread();
    mTCPServer = new cTVNetTCPServer(this);
    CreateActionTickDriver();
    SyscallMessagesPollUnLock();

    StartSyscall();
    StartActionTicks();
    TRACE_DIAGNOSTIC("Application Started - %s", FIRMWARE_VERSION_TEXT);

    // The dispatcher runs from here on, and this is a network object.
    SyscallMessagesPollLock();
    mUSBHotPlugFileManager = new cUSBHotPlugFileManager(nullptr);
    SyscallMessagesPollUnLock();
    mUnitUpdatePageBackend = new cUnitUpdatePageBackend(this);
    cUIManagerHolder::SetRotaryImagesMaker(&MakeTouchScreenImageCaches);
    cUIManagerHolder::SetQSnakeStatusManagerParent(this);
    cUIManagerHolder::CreateInstance();

    mMainWindow = mainWindow;
    CreateTouchScreen();
    if (mRemoteConnectionManager)
    {
        connect(mRemoteConnectionManager, &cRemoteConnectionManager::ConnectionStateChanged, this,
                &cApplication::UpdateWindowedTouchScreenVisibility);
    }
    CreateMainQmlWidget();
}

void cApplication::CreateMainQmlWidget()
{
    SyscallMessagesPollLock();
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    mMainQmlWidget = new cQQuickWidgetWithOwnContext(nullptr);
    mMainQmlWidget->setObjectName(QStringLiteral("mainQmlWidget"));
    mMainQmlWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    if (mMainWindow)
    {
        mMainWindow->layout()->addWidget(mMainQmlWidget);
        mMainWindow->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    mMainQmlWidget->GetContext()->setContextProperty(APPLICATION_PROPERTY, this);
    SyscallMessagesPollUnLock();

    // The document itself is loaded once the initial enquiry is complete.
    mMainQmlWidget->setResizeMode(QQuickWidget::SizeRootObjectToView);
    mMainQmlWidget->show();
}

void cApplication::StopApplication()
{
    if (mUserInterfaceDialog)
    {
        delete mUserInterfaceDialog;
        mUserInterfaceDialog = nullptr;
        StoreWindowedContainerGeometry();
        DeleteWindowedContainer();
    }
    if (mMainQmlWidget)
    {
        mMainQmlWidget->GetContext()->setContextProperty(APPLICATION_PROPERTY, nullptr);
        delete mMainQmlWidget;
        mMainQmlWidget = nullptr;
    }
    delete mSurfaceQmlBackEnd;
    mSurfaceQmlBackEnd = nullptr;
}

void cApplication::SafeShutDown(bool quit)
{
    TRACE_DIAGNOSTIC("System Shutdown");
    SyscallSetStartTicks(false);
    if (Application)
    {
        Application->QuitSyscallAndWait();
    }
    // The application object stays: QML and the remote connection manager
    // still point at what it owns, and it is running this very slot. The
    // launcher stops and deletes it once the event loop has returned.
    if (quit)
    {
        QCoreApplication::quit();
    }
}

void cApplication::ShutDownRequested(bool quit)
{
    mShutDownQuitsApplication = quit;
    emit SetSurfaceApplicationState(SAS_SAFE_SHUTDOWN);
    emit SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN);
}

bool cApplication::IsSurfaceStateChangeAccepted(eSurfaceApplicationState current, eSurfaceApplicationState requested)
{
    return IsStateChangeAccepted(SURFACE_TRANSITIONS, current, requested, "mSurfaceApplicationState");
}

bool cApplication::IsTouchscreenStateChangeAccepted(eTouchScreenApplicationState current,
                                                    eTouchScreenApplicationState requested)
{
    return IsStateChangeAccepted(TOUCHSCREEN_TRANSITIONS, current, requested, "mTouchscreenApplicationState");
}

void cApplication::SurfaceApplicationStateSlot(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType)
{
    if (IsSurfaceStateChangeAccepted(mSurfaceApplicationState, state))
    {
        SurfaceActionStateChange(state, subType);
    }
}

void cApplication::SurfaceActionStateChange(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType)
{
    TRACE_DIAGNOSTIC("SurfaceActionStateChange SurfaceIdentification %d :: %d", int(state), int(subType));
    mSurfaceApplicationState = state;
    if (!mSurface)
    {
        return;
    }
    if (state == SAS_CONNECTED_OK)
    {
        mSurface->CreateShowFileManager();
    }
    if (cSurfaceIdentification* identification = mSurface->GetSurfaceIdentification())
    {
        identification->ApplicationStateChanged(state, subType);
    }
}

void cApplication::TouchscreenApplicationStateSlot(eTouchScreenApplicationState state,
                                                   eTouchScreenConnectionFailedSubTypes subType)
{
    if (IsTouchscreenStateChangeAccepted(mTouchscreenApplicationState, state))
    {
        TouchscreenActionStateChange(state, subType);
    }
}

void cApplication::TouchscreenActionStateChange(eTouchScreenApplicationState state,
                                                eTouchScreenConnectionFailedSubTypes subType)
{
    mTouchscreenApplicationState = state;
    switch (state)
    {
    case TSAS_CONNECTING_TO_SURFACE:
    {
        cSyscallLocker lock;
        cSurfaceDiscovery::Instance()->Connect(mSurfaceHostName, this);
        break;
    }
    case TSAS_SURFACE_CONNECTED:
        if (mUserInterfaceDialog)
        {
            mUserInterfaceDialog->ShowCancelConnectionScreen();
        }
        break;
    case TSAS_CONNECTING_TO_RERIDODO:
    {
        {
            cSyscallLocker lock;
            const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
            // Copied, as the connection replaces objects the name may belong to.
            const QByteArray hostName(surface ? surface->GetReridOdoHostName() : "");
            cDiscovery::Instance()->Connect(hostName.constData(), this, false);
        }
        if (mUserInterfaceDialog)
        {
            mUserInterfaceDialog->ShowConnectingToMixRackScreen();
        }
        break;
    }
    case TSAS_CONNECTED_OK:
        InitialEnquiryComplete();
        break;
    case TSAS_CONNECTION_FAILED:
        ConnectionFailed(subType);
        break;
    case TSAS_LOST_COMMS:
        ShowLostCommsScreen();
        break;
    case TSAS_SAFE_SHUTDOWN:
        SafeShutDown(mShutDownQuitsApplication);
        break;
    default:
        break;
    }
}

void cApplication::RequestConnectionFailed(eSurfaceConnectionFailedSubTypes surfaceSubType,
                                           eTouchScreenConnectionFailedSubTypes touchscreenSubType)
{
    emit SetSurfaceApplicationState(SAS_CONNECTION_FAILED, surfaceSubType);
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, touchscreenSubType);
}

void cApplication::ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType)
{
    mTouchscreenConnectionFailedSubType = subType;
    if (subType < NUMBER_OF_CONNECTION_FAILED_SUB_TYPES)
    {
        const QByteArray text =
            QByteArray("ConnectionFailed - ") + CONNECTION_FAILED_NAMES[subType] + ConnectionFailedDetail(subType);
        TRACE_ERROR("%s", text.constData());
    }
    else
    {
        TRACE_ERROR("Unhandled ConnectionFailedSubType: %d", int(subType));
    }
    ShowConnectionFailedScreen();
}

void cApplication::ShowConnectionFailedScreen()
{
    if (mUserInterfaceDialog)
    {
        mUserInterfaceDialog->ShowConnectionFailedScreen(mTouchscreenConnectionFailedSubType);
    }
}

void cApplication::ShowLostCommsScreen()
{
    if (!mUserInterfaceDialog)
    {
        return;
    }
    bool surfaceReported;
    bool surfaceLost;
    bool reridodoLost;
    {
        QMutexLocker lock(&mConnectionMutex);
        surfaceReported = mSurfaceReportedLostComms;
        surfaceLost = mSurfaceConnectionLost;
        reridodoLost = mReridodoConnectionLost;
    }
    mUserInterfaceDialog->ShowLostCommsScreen(surfaceReported, surfaceLost, reridodoLost);
}

void cApplication::HandleLostComms()
{
    ShowLostCommsScreen();
}

bool cApplication::IsSurfaceReportedLostComms() const
{
    QMutexLocker lock(&mConnectionMutex);
    return mSurfaceReportedLostComms;
}

bool cApplication::IsSurfaceConnectionLost() const
{
    QMutexLocker lock(&mConnectionMutex);
    return mSurfaceConnectionLost;
}

bool cApplication::IsReridodoConnectionLost() const
{
    QMutexLocker lock(&mConnectionMutex);
    return mReridodoConnectionLost;
}

void cApplication::InitialEnquiryComplete()
{
    if (!mHistogramManager)
    {
        mHistogramManager = new cHistogramManager;
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->InitialEnquiryComplete();
    }
    {
        cSyscallLocker lock;
        if (!mSurfaceQmlBackEnd)
        {
            mSurfaceQmlBackEnd = new cSurfaceQmlBackEnd(this);
            emit surfaceQmlBackEndChanged();
        }
        ConnectUserInterfaceDialog();
        if (mMainQmlWidget)
        {
            mMainQmlWidget->setSource(QUrl(QString::fromLatin1(MAIN_QML_DOCUMENT)));
            if (mMainQmlWidget->rootObject())
            {
                TRACE_DEBUG("Main window loaded");
            }
        }
        LoadPanelDocuments();
    }
    QMetaObject::invokeMethod(this, &cApplication::SetTopLevelFocus, Qt::QueuedConnection);
    DialogInitialEnquiryComplete();
    UpdateWindowedTouchScreenVisibility();
    if (mMainWindow)
    {
        mMainWindow->show();
    }
    if (mIncubationWaitRequested)
    {
        mIncubationNotYetSeen = true;
        WaitForIncubation();
        mIncubationWaitRequested = false;
    }
}

void cApplication::ConnectUserInterfaceDialog()
{
    if (!mUserInterfaceDialog)
    {
        return;
    }
    if (mSurfaceQmlBackEnd)
    {
        connect(mUserInterfaceDialog, &cUserInterfaceDialog::TabPressed, mSurfaceQmlBackEnd,
                &cSurfaceQmlBackEnd::tabPressed);
        connect(mUserInterfaceDialog, &cUserInterfaceDialog::BacktabPressed, mSurfaceQmlBackEnd,
                &cSurfaceQmlBackEnd::backTabPressed);
    }
    connect(mUserInterfaceDialog, &cUserInterfaceDialog::TopLevelFocusRequested, this, &cApplication::SetTopLevelFocus);
}

void cApplication::DialogInitialEnquiryComplete()
{
    if (cUserInterfaceDialog* dialog = GetPrimaryUserInterfaceDialog())
    {
        dialog->InitialEnquiryComplete();
        if (mRemoteConnectionManager)
        {
            connect(mRemoteConnectionManager, &cRemoteConnectionManager::RemoteConnectionStateChanging, dialog,
                    &cUserInterfaceDialog::RemoteConnectionStateChanging);
        }
    }
    if (mRemoteConnectionManager)
    {
        emit mRemoteConnectionManager->ApplicationRestartedSignal();
    }
    cQmlAssignmentsUtility::ProcessDelayedAssignments();
}

void cApplication::CheckFirmwareVersionCompatibility()
{
    const QString path = cFileLocations::FirmwareHistoryFilePath(mAppType);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Text))
    {
        TRACE_ERROR("Couldn't open firmware history: %s", qPrintable(file.errorString()));
        return;
    }
    QByteArray history = file.readAll();
    const int end = history.indexOf('\0');
    if (end >= 0)
    {
        history.truncate(end);
    }
    if (history == QByteArray(FIRMWARE_VERSION_TEXT))
    {
        return;
    }
    // The file always names the last version that ran.
    file.seek(0);
    file.write(FIRMWARE_VERSION_TEXT);
    file.resize(qint64(std::strlen(FIRMWARE_VERSION_TEXT)));
}

void cApplication::LoadSurfaceHostName()
{
    mSurfaceHostName[0] = '\0';
    if (QFile::exists(cFileLocations::SurfaceHostNameFilePath(mAppType)))
    {
        ReadSurfaceNameFromFile();
    }
    else
    {
        WriteSurfaceHostNameToFile();
    }
}

void cApplication::ReadSurfaceNameFromFile()
{
    QFile file(cFileLocations::SurfaceHostNameFilePath(mAppType));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    const QByteArray name = QTextStream(&file).readLine().toLocal8Bit();
    strlcpy(mSurfaceHostName, name.constData(), sizeof(mSurfaceHostName));
}

void cApplication::WriteSurfaceHostNameToFile()
{
    QFile file(cFileLocations::SurfaceHostNameFilePath(mAppType));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    file.write(mSurfaceHostName);
    file.flush();
}

QString cApplication::GetTargetSurfaceHostName() const
{
    return QString::fromLocal8Bit(mSurfaceHostName);
}

bool cApplication::IsLiveRackConnected() const
{
    return mRemoteConnectionManager != nullptr && mRemoteConnectionManager->IsLiveRackConnected();
}

bool cApplication::IsLiveSurfaceConnected() const
{
    return mRemoteConnectionManager != nullptr && mRemoteConnectionManager->IsLiveSurfaceConnected();
}

void cApplication::SetTargetSurfaceHostName(const char* name)
{
    strlcpy(mSurfaceHostName, name ? name : "", sizeof(mSurfaceHostName));
    WriteSurfaceHostNameToFile();
    ShutDownRequested(true);
}

bool cApplication::GetCurrentUserPermission(eUserPermissions permission) const
{
    return mSurface && mSurface->GetUserIdentification() &&
           mSurface->GetUserIdentification()->GetCurrentUserPermission(permission);
}

std::optional<cUserProfile> cApplication::GetCurrentUserProfile() const
{
    if (!mSurface || !mSurface->GetUserIdentification())
    {
        return std::nullopt;
    }
    return mSurface->GetUserIdentification()->GetCurrentUserProfile();
}

UWORD cApplication::GetCurrentRoleID() const
{
    if (!mSurface || !mSurface->GetRoleManager())
    {
        return 0;
    }
    return mSurface->GetRoleManager()->GetCurrentRoleID();
}

void cApplication::DisableScreenTransition(bool disable)
{
    if (mUserInterfaceDialog)
    {
        mUserInterfaceDialog->DisableScreenTransition(disable, true);
    }
}

void cApplication::RearmTouchScreenWatch()
{
    if (mSurface)
    {
        mSurface->SetTouchScreenWatch(true);
    }
}

float cApplication::GetScreenScalingFactor()
{
    const float fraction =
        QSettings().value(SETTINGS_WINDOWED_TOUCHSCREEN_SIZE, GetDefaultTouchScreenSizeFraction()).toFloat();
    return MapTouchScreenSizeFractionToScreenScaling(fraction);
}

float cApplication::GetDefaultTouchScreenSizeFraction()
{
    return std::min(
        1.0f, std::max(0.0f, (GetRequiredTouchScreenHeight() / float(TOUCH_SCREEN_HEIGHT) - SMALLEST_SCALING_FACTOR) /
                                 (LargestScalingFactor() - SMALLEST_SCALING_FACTOR)));
}

float cApplication::MapTouchScreenSizeFractionToScreenScaling(float fraction)
{
    const float largest = LargestScalingFactor();
    return std::min(largest, std::max(SMALLEST_SCALING_FACTOR,
                                      fraction * (largest - SMALLEST_SCALING_FACTOR) + SMALLEST_SCALING_FACTOR));
}

float cApplication::MapScreenScalingToTouchScreenSizeFraction(float factor)
{
    const float largest = LargestScalingFactor();
    return std::min(1.0f, std::max(0.0f, (factor - SMALLEST_SCALING_FACTOR) / (largest - SMALLEST_SCALING_FACTOR)));
}

int cApplication::GetPrimaryScreenAvailableHeight()
{
    return DefaultScreenHeight();
}

float cApplication::GetRequiredTouchScreenHeight()
{
    return float(GetPrimaryScreenAvailableHeight()) * DEFAULT_HEIGHT_SHARE;
}

void cApplication::SetScreenScalingFactor()
{
    ApplyScalingFactor(GetScreenScalingFactor());
}

void cApplication::ApplyScalingFactor(float factor)
{
    cScreenScaling::SetScalingFactor(cApplicationLauncher::RoundScalingFactor(factor));
    // From the steps themselves: 61/50 times 50 is not 61 in floating point.
    cIOScreenCellSize::mIOScreenCellSize = cApplicationLauncher::ScalingSteps(factor);
    const float fontScale = float(cScreenScaling::GetScalingFactor() / cScreenScaling::GetPlatformDpiFontScale());
    cTouchScreenFontManager::Init(fontScale);
    cFXGUIFontManager::Init(fontScale);
    cQQuickWidgetWithOwnContext::ReloadScreenScaling();
}

void cApplication::CreateTouchScreen()
{
    const double factor = cScreenScaling::GetScalingFactor();
    const int width = int(factor * TOUCH_SCREEN_WIDTH);
    const int height = int(factor * TOUCH_SCREEN_HEIGHT);
    if (mWindowedTouchScreen)
    {
        QWidget* oldContainer = mWindowedContainer;
        mWindowedContainer = new QWidget(nullptr);
        const QByteArray geometry = QSettings().value(SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY).toByteArray();
        if (!geometry.isEmpty())
        {
            mWindowedContainer->restoreGeometry(geometry);
        }
        else if (mMainWindow)
        {
            mWindowedContainer->move(mMainWindow->pos());
        }
        const int panelWidth = (width * SIDE_PANEL_WIDTH) / TOUCH_SCREEN_WIDTH;
        mWindowedContainer->resize(width + 2 * panelWidth, height);
        // Only the height may grow, by one pixel, so the window manager still
        // treats the window as resizable.
        mWindowedContainer->setMinimumSize(mWindowedContainer->size());
        mWindowedContainer->setMaximumSize(mWindowedContainer->width(), mWindowedContainer->height() + 1);
        mWindowedContainer->setStyleSheet(QStringLiteral("background-color:black;"));

        mUserInterfaceDialog = new cUserInterfaceDialog(UNIFIED_SCREEN, TOUCH_SCREEN_CONTROL_FLAGS, mWindowedContainer);
        emit UserInterfaceDialogChanged();
        mUserInterfaceDialog->move(panelWidth, 0);

        mLeftPanel = PreparePanel(mLeftPanel, panelWidth, height);
        mRightPanel = PreparePanel(mRightPanel, panelWidth, height);
        mRightPanel->move(panelWidth + width, 0);
        delete oldContainer;
    }
    else
    {
        mUserInterfaceDialog = new cUserInterfaceDialog(UNIFIED_SCREEN, TOUCH_SCREEN_CONTROL_FLAGS, mMainWindow);
        emit UserInterfaceDialogChanged();
        mUserInterfaceDialog->show();
    }
    mUserInterfaceDialog->setMaximumHeight(height);
    mUserInterfaceDialog->setFixedSize(width, height);
    mUserInterfaceDialog->setAttribute(Qt::WA_OpaquePaintEvent);
    cUserInterfaceDialog::SetApplicationStartTime(gApplicationStartTime);
    connect(this, &cApplication::VgaHotPlugStartSignal, mUserInterfaceDialog, &cUserInterfaceDialog::VgaHotPlugStart);
    connect(this, &cApplication::VgaHotPlugCompleteSignal, mUserInterfaceDialog,
            &cUserInterfaceDialog::VgaHotPlugComplete);
    // A resized touch screen is left by whatever set-up view holds its set-up key.
    connect(this, &cApplication::windowedTouchScreenSizeChanged, mUserInterfaceDialog->GetSetupSwitchManager(),
            &cUISetupSwitchManager::ExitAnySetupState);
}

cQQuickWidgetWithOwnContext* cApplication::PreparePanel(cQQuickWidgetWithOwnContext* panel, int width, int height)
{
    if (panel)
    {
        panel->setParent(mWindowedContainer);
    }
    else
    {
        panel = new cQQuickWidgetWithOwnContext(mWindowedContainer);
    }
    panel->setFixedSize(width, height);
    panel->setResizeMode(QQuickWidget::SizeRootObjectToView);
    panel->GetContext()->setContextProperty(APPLICATION_PROPERTY, this);
    return panel;
}

void cApplication::LoadPanelDocuments()
{
    if (mLeftPanel && mRightPanel)
    {
        mLeftPanel->setSource(QUrl(QString::fromLatin1(LEFT_PANEL_QML_DOCUMENT)));
        mRightPanel->setSource(QUrl(QString::fromLatin1(RIGHT_PANEL_QML_DOCUMENT)));
    }
}

void cApplication::StoreWindowedContainerGeometry()
{
    if (mWindowedContainer)
    {
        QSettings().setValue(SETTINGS_WINDOWED_TOUCHSCREEN_GEOMETRY, mWindowedContainer->saveGeometry());
    }
}

// The panels are its children and go with it.
void cApplication::DeleteWindowedContainer()
{
    delete mWindowedContainer;
    mWindowedContainer = nullptr;
    mLeftPanel = nullptr;
    mRightPanel = nullptr;
}

void cApplication::RecreateTouchScreen(bool windowedChanged, bool scalingChanged)
{
    StoreWindowedContainerGeometry();
    cUserInterfaceDialog* oldDialog = mUserInterfaceDialog;
    mUserInterfaceDialog = nullptr;
    emit UserInterfaceDialogChanged();
    delete oldDialog;
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->RecreateImageCaches();
    }

    if (windowedChanged && !mWindowedTouchScreen && mWindowedContainer)
    {
        mWindowedContainer->showNormal();
        DeleteWindowedContainer();
    }
    if (scalingChanged)
    {
        cTouchScreenFontManager::Cleanup();
        cFXGUIFontManager::Cleanup();
        SetScreenScalingFactor();
    }
    CreateTouchScreen();
    ConnectUserInterfaceDialog();
    DialogInitialEnquiryComplete();

    mUserInterfaceDialog->show();
    if (!mWindowedTouchScreen)
    {
        // The main QML widget stays on top of the embedded touch screen.
        mUserInterfaceDialog->lower();
    }
    if (windowedChanged && mWindowedTouchScreen)
    {
        cSyscallLocker lock;
        LoadPanelDocuments();
    }
    if (mWindowedTouchScreen && mWindowedContainer)
    {
        mWindowedContainer->show();
    }
}

void cApplication::setTouchscreenSettings(bool windowed, float size, bool resetting)
{
    QSettings settings;
    bool windowedChanged = false;
    if (windowed != mWindowedTouchScreen)
    {
        mWindowedTouchScreen = windowed;
        emit windowedTouchScreenChanged();
        AllowTouchScreenUpdates(windowed);
        settings.setValue(SETTINGS_WINDOWED_TOUCHSCREEN, windowed);
        windowedChanged = true;
    }
    // A NaN never equals itself, so it always counts as a change.
    if (size != mWindowedTouchScreenSize || resetting)
    {
        mWindowedTouchScreenSize = size;
        emit windowedTouchScreenSizeChanged();
        settings.setValue(SETTINGS_WINDOWED_TOUCHSCREEN_SIZE, size);
        // Every cached image was drawn at the old scale.
        cSwitchImageFactory::Instance()->ClearCache();
        RecreateTouchScreen(windowedChanged, true);
    }
    else if (windowedChanged)
    {
        RecreateTouchScreen(true, false);
    }
}

void cApplication::resetSizeSlider()
{
    setTouchscreenSettings(mWindowedTouchScreen, GetDefaultTouchScreenSizeFraction(), true);
}

void cApplication::UpdateWindowedTouchScreenVisibility()
{
    if (mRemoteConnectionManager && mWindowedContainer)
    {
        mWindowedContainer->setVisible(mRemoteConnectionManager->GetConnectionState() !=
                                       cRemoteConnectionManager::CONNECTING);
    }
}

// Waits first for incubation to begin and then for it to end.
void cApplication::WaitForIncubation()
{
    const QQmlIncubationController* controller = cQMLEngineManager::Instance()->GetEngine()->incubationController();
    const int incubating = controller ? controller->incubatingObjectCount() : 0;
    if (incubating > 0)
    {
        mIncubationNotYetSeen = false;
    }
    if (incubating > 0 || mIncubationNotYetSeen)
    {
        QTimer::singleShot(INCUBATION_POLL_MS, this, &cApplication::WaitForIncubation);
    }
}

QObject* cApplication::GetSurfaceQmlBackEndObject() const
{
    return mSurfaceQmlBackEnd;
}

QObject* cApplication::GetUnitUpdatePageBackend() const
{
    return mUnitUpdatePageBackend;
}

QObject* cApplication::GetRemoteConnectionManagerObject() const
{
    return mRemoteConnectionManager;
}

void cApplication::SetWidthScalingFactor(float factor)
{
    // A NaN never equals itself, so it always counts as a change.
    if (factor == mWidthScalingFactor)
    {
        return;
    }
    mWidthScalingFactor = factor;
    emit widthScalingFactorChanged();
}

void cApplication::SetHeightScalingFactor(float factor)
{
    if (factor == mHeightScalingFactor)
    {
        return;
    }
    mHeightScalingFactor = factor;
    emit heightScalingFactorChanged();
}

void cApplication::NewMixerConfiguration(bool loading, bool changed)
{
    if (mSurface)
    {
        mSurface->NewMixerConfiguration(loading, changed);
    }
    if (mMeteringRepeater && changed)
    {
        mMeteringRepeater->NewMixerConfiguration();
    }
    if (changed && mHistogramManager)
    {
        mHistogramManager->NewMixerConfiguration(loading);
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance(); holder && (loading || changed))
    {
        holder->NewMixerConfiguration(loading);
    }
}

void cApplication::NewInputConfiguration()
{
    if (mSurface)
    {
        mSurface->NewInputConfiguration();
    }
    if (mHistogramManager)
    {
        mHistogramManager->NewInputConfiguration();
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->NewInputConfiguration();
    }
}

void cApplication::TakeSurfaceConnectionId(const cDiscoveryObjectBase* discoveryObject)
{
    QMutexLocker lock(&mConnectionMutex);
    mSurfaceConnectionId = discoveryObject->GetIdentificationConnectionId();
}

void cApplication::TakeReridodoConnectionId(const cDiscoveryObjectBase* discoveryObject)
{
    QMutexLocker lock(&mConnectionMutex);
    mReridodoConnectionId = discoveryObject->GetIdentificationConnectionId();
}

void cApplication::ReridOdoInitialEnquiryComplete()
{
    const cReridOdoDiscoveryObject* discoveryObject = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    if (!discoveryObject)
    {
        TRACE_ERROR("ReridOdoInitialEnquiryComplete without a discovery object");
        return;
    }
    TakeReridodoConnectionId(discoveryObject);
    if (discoveryObject->GetBootStatus() != HARDWARE_FAILURE_NONE)
    {
        RequestConnectionFailed(SCFST_RERIDODO_HARDWARE_FAILURE, TSCFST_RERIDODO_HARDWARE_FAILURE);
        return;
    }
    if (mSurface)
    {
        // Built here on the dispatcher thread, which needs no lock for it.
        if (!mMeteringRepeater && mSurface->GetNonVolatileStorageManager())
        {
            mMeteringRepeater =
                new cEditorMeteringRepeater("Metering Repeater", *mSurface->GetNonVolatileStorageManager());
        }
        mSurface->InitialEnquiryComplete();
        if (mRemoteConnectionManager && mSurface->GetIPCtlrSurfaceManagerHolder())
        {
            mSurface->GetIPCtlrSurfaceManagerHolder()->PostSetInhibitConnections(
                mRemoteConnectionManager->GetSurfaceInhibitIPControllerConnections());
        }
    }
    // A second enquiry of the same pass must not register the name twice.
    if (!mSceneHeaderGetter)
    {
        mSceneHeaderGetter = new cMixRackSceneHeaderGetter("Scene Header Getter", discoveryObject->GetUnitPrefix());
    }
    emit SetSurfaceApplicationState(SAS_CONNECTED_OK);
    emit SetTouchscreenApplicationState(TSAS_CONNECTED_OK);
}

void cApplication::ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*)
{
    TRACE_ERROR("ReridOdoConnectionTimeout");
    RequestConnectionFailed(SCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED,
                            TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED);
}

void cApplication::ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase* discoveryObject)
{
    TRACE_ERROR("ReridOdoVersionMissmatch");
    TakeReridodoConnectionId(discoveryObject);
    RequestConnectionFailed(SCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH, TSCFST_RERIDODO_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase* discoveryObject)
{
    TRACE_ERROR("ReridOdoUnitTypeInvalid");
    TakeReridodoConnectionId(discoveryObject);
    RequestConnectionFailed(SCFST_RERIDODO_UNIT_TYPE_INVALID, TSCFST_RERIDODO_UNIT_TYPE_INVALID);
}

void cApplication::SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase*)
{
    TRACE_ERROR("SurfaceConnectionTimeout");
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_CONNECTION_TIMEOUT);
}

void cApplication::SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase* discoveryObject)
{
    TRACE_ERROR("SurfaceUnitTypeInvalid");
    TakeSurfaceConnectionId(discoveryObject);
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_UNIT_TYPE_INVALID);
}

void cApplication::SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase* discoveryObject)
{
    TRACE_ERROR("SurfaceVersionMissmatch");
    TakeSurfaceConnectionId(discoveryObject);
    emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_FIRMWARE_VERSION_MISMATCH);
}

void cApplication::SurfaceInitialEnquiryComplete()
{
    const cSurfaceDiscoveryObject* discoveryObject = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    if (!discoveryObject)
    {
        TRACE_ERROR("SurfaceInitialEnquiryComplete without a discovery object");
        return;
    }
    TakeSurfaceConnectionId(discoveryObject);
    if (discoveryObject->GetBootStatus() != HARDWARE_FAILURE_NONE)
    {
        emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_SURFACE_HARDWARE_FAILURE);
        return;
    }
    emit SetTouchscreenApplicationState(TSAS_SURFACE_CONNECTED);
}

void cApplication::SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType)
{
    switch (state)
    {
    case SAS_INITIALISING:
    case SAS_CONNECTING_TO_RERIDODO:
    case SAS_SURFACE_HARDWARE_FAILURE:
    case SAS_CONNECTION_CANCELED:
        break;
    case SAS_CONNECTED_OK:
        emit SetTouchscreenApplicationState(TSAS_CONNECTING_TO_RERIDODO);
        break;
    case SAS_CONNECTION_FAILED:
        // The surface's sub types 0 to 4 map onto the touch screen's 0 and 9 to 12.
        if (subType == SCFST_INVALID_STATE)
        {
            emit SetTouchscreenApplicationState(TSAS_CONNECTION_FAILED, TSCFST_INVALID_STATE);
        }
        else if (subType <= SCFST_RERIDODO_UNIT_TYPE_INVALID)
        {
            emit SetTouchscreenApplicationState(
                TSAS_CONNECTION_FAILED,
                eTouchScreenConnectionFailedSubTypes(TSCFST_SURFACE_REPORTS_CONNECTION_TIMEOUT_OR_CANCELLED + subType -
                                                     SCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED));
        }
        else
        {
            TRACE_ERROR("Unhandled ConnectionFailedSubType: %d", int(subType));
        }
        break;
    case SAS_LOST_COMMS:
    {
        QMutexLocker lock(&mConnectionMutex);
        mSurfaceReportedLostComms = true;
    }
        emit SetTouchscreenApplicationState(TSAS_LOST_COMMS);
        break;
    case SAS_SAFE_SHUTDOWN:
        emit SetTouchscreenApplicationState(TSAS_SAFE_SHUTDOWN);
        break;
    default:
        TRACE_ERROR("Unhandled ApplicationState: %d", int(state));
        break;
    }
}

void cApplication::SurfacePAFLNumberChanged(UBYTE number)
{
    emit SurfacePAFLNumberChangedSignal(number);
}

// Both may apply, so neither excludes the other.
void cApplication::QSnakeDeviceStatusChanging(cQSnakeStatusManager::eQSnakeLocation location,
                                              sQSnakeDeviceStatus& status)
{
    if (cAudioCoreRX* audioCore = AudioCoreServing(location))
    {
        audioCore->QSnakeDeviceStatusChanging(location, status);
    }
    if (cSurface* surface = SurfaceServing(location))
    {
        surface->QSnakeDeviceStatusChanging(location, status);
    }
}

void cApplication::QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location,
                                             sQSnakeDeviceStatus& status)
{
    if (cAudioCoreRX* audioCore = AudioCoreServing(location))
    {
        audioCore->QSnakeDeviceStatusChanged(location, status);
    }
    if (cSurface* surface = SurfaceServing(location))
    {
        surface->QSnakeDeviceStatusChanged(location, status);
    }
}

cAudioCoreRX* cApplication::AudioCoreServing(cQSnakeStatusManager::eQSnakeLocation location) const
{
    if (!mKRBox || !cQSnakeStatusManager::IsMixrackQSnakeLocation(location))
    {
        return nullptr;
    }
    return mKRBox->GetAudioCore();
}

cSurface* cApplication::SurfaceServing(cQSnakeStatusManager::eQSnakeLocation location) const
{
    return cQSnakeStatusManager::IsSurfaceQSnakeLocation(location) ? mSurface : nullptr;
}

void cApplication::SetSurfaceLock(bool locked)
{
    if (mSurface)
    {
        mSurface->SetSurfaceLock(locked);
    }
}

cQSnakeDeviceManager* cApplication::GetSurfaceQSnakeDeviceManager()
{
    return mSurface ? mSurface->GetQSnakeDeviceManager() : nullptr;
}

void cApplication::LostComms(UWORD connectionId, std::string hostName)
{
    RecordConnectionLoss("LostComms", connectionId, hostName, mSurfaceConnectionLost, mReridodoConnectionLost, true);
}

void cApplication::ConnectionDisconnected(UWORD connectionId, std::string hostName, bool, QAbstractSocket::SocketError)
{
    RecordConnectionLoss("ConnectionDisconnected", connectionId, hostName, mSurfaceDisconnectionHandled,
                         mReridodoDisconnectionHandled, false);
}

void cApplication::RecordConnectionLoss(const char* report, UWORD connectionId, const std::string& hostName,
                                        bool& surfaceRecorded, bool& reridodoRecorded, bool traceStoredHostName)
{
    {
        QMutexLocker lock(&mConnectionMutex);
        if (connectionId == INVALID_CONNECTION_ID)
        {
            TRACE_ERROR("%s reported for INVALID_CONNECTION_ID, %s", report, hostName.c_str());
            return;
        }
        const bool surface = connectionId == mSurfaceConnectionId;
        if (!surface && connectionId != mReridodoConnectionId)
        {
            return;
        }
        bool& recorded = surface ? surfaceRecorded : reridodoRecorded;
        std::string& storedHostName = surface ? mSurfaceLostCommsHostName : mReridodoLostCommsHostName;
        if (recorded)
        {
            const char* idName = surface ? "mSurfaceConnectionId" : "mReridodoConnectionId";
            if (traceStoredHostName)
            {
                TRACE_ERROR("%s allready reported for %s: %d, %s, %s", report, idName, int(connectionId),
                            storedHostName.c_str(), hostName.c_str());
            }
            else
            {
                TRACE_ERROR("%s allready reported for %s: %d, %s", report, idName, int(connectionId), hostName.c_str());
            }
            return;
        }
        storedHostName = hostName;
        recorded = true;
    }
    emit SetSurfaceApplicationState(SAS_LOST_COMMS);
    emit SetTouchscreenApplicationState(TSAS_LOST_COMMS);
}

void cApplication::CloseApplication()
{
    QCoreApplication::quit();
}

void cApplication::SetTopLevelFocus()
{
    if (mMainQmlWidget)
    {
        mMainQmlWidget->setFocus(Qt::OtherFocusReason);
    }
}

void cApplication::openHelpManual()
{
    const QString manual = cFileLocations::EditorHelpManual();
    const QUrl url(QStringLiteral("file:///") + manual);
    if (QFile::exists(url.toLocalFile()))
    {
        QDesktopServices::openUrl(url);
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("Error"), QStringLiteral("Help file does not exist") + manual,
                          QMessageBox::Ok);
}

void cApplication::openAboutDialog()
{
    static const QString title = QStringLiteral("About Norix Cadenzor");
    static const QString text = QStringLiteral("Norix Cadenzor %1\n\nCopyright (c) Tavrel.\nAll rights reserved.")
                                    .arg(QString::fromLatin1(FIRMWARE_VERSION_TEXT));
    QMessageBox::about(nullptr, title, text);
}

// ---- The windowed touch screen's screen-select and set-up keys ----

void cApplication::pressScreenSelectKey(int state, bool pressed)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder == nullptr || state < TFT_PROCESSING || state >= TFT_NONE)
    {
        return;
    }
    emit holder->TFTSwitchChanged(eTFTSwitchStates(state), pressed);
}

void cApplication::setTouchScreenSetupKey(bool active)
{
    if (mUserInterfaceDialog != nullptr && mUserInterfaceDialog->GetSetupSwitchManager() != nullptr)
    {
        mUserInterfaceDialog->GetSetupSwitchManager()->SwitchState(active);
    }
}
