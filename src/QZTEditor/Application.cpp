#include "QZTEditor/Application.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceIdentification.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QZTEditor/UnitUpdatePageBackend.h"
#include "QtGUIComponents/Widgets/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "ReridOdo/Core/AudioCoreRX.h"
#include "ReridOdo/Core/KRBox.h"
#include "Surface/Core/ShowManagement/USBHotPlugFileManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceRoleManager.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnection.h"
#include "TVNet/QT/TVNetTCPServer.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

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
#include <QScreen>
#include <QSettings>
#include <QTextStream>
#include <QUrl>
#include <algorithm>
#include <cstring>

cApplication* cApplication::Application = nullptr;
QMutex cApplication::SingletonMutex;

namespace
{
const QString WINDOWED_TOUCHSCREEN_KEY = QStringLiteral("Windowed Touchscreen");
const QString WINDOWED_TOUCHSCREEN_SIZE_KEY = QStringLiteral("Windowed Touchscreen Size");
const char* const APPLICATION_PROPERTY = "_application";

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
    mWindowedTouchScreen = settings.value(WINDOWED_TOUCHSCREEN_KEY, false).toBool();
    mWindowedTouchScreenSize =
        settings
            .value(WINDOWED_TOUCHSCREEN_SIZE_KEY,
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
    DeleteActionTickDriver();
    DeleteEventLogServer();
    delete mTCPServer;
    cUIManagerHolder::DeleteInstance();
    delete mUSBHotPlugFileManager;

    SyscallMessagesPollLock();
    cDiscovery::DeleteInstance();
    cSurfaceDiscovery::DeleteInstance();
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
    cUIManagerHolder::CreateInstance();

    mMainWindow = mainWindow;
    CreateTouchScreen();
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
    delete mUserInterfaceDialog;
    mUserInterfaceDialog = nullptr;
    if (mMainQmlWidget)
    {
        mMainQmlWidget->GetContext()->setContextProperty(APPLICATION_PROPERTY, nullptr);
        delete mMainQmlWidget;
        mMainQmlWidget = nullptr;
    }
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

void cApplication::SurfaceApplicationStateSlot(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes)
{
    // A safe shutdown is final.
    if (mSurfaceApplicationState == SAS_SAFE_SHUTDOWN)
    {
        return;
    }
    mSurfaceApplicationState = state;
}

void cApplication::TouchscreenApplicationStateSlot(eTouchScreenApplicationState state,
                                                   eTouchScreenConnectionFailedSubTypes)
{
    if (mTouchscreenApplicationState == TSAS_SAFE_SHUTDOWN)
    {
        return;
    }
    mTouchscreenApplicationState = state;
    if (state == TSAS_SAFE_SHUTDOWN)
    {
        SafeShutDown(mShutDownQuitsApplication);
    }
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

UWORD cApplication::GetCurrentRoleID() const
{
    if (!mSurface || !mSurface->GetRoleManager())
    {
        return 0;
    }
    return mSurface->GetRoleManager()->GetCurrentRoleID();
}

void cApplication::DisableScreenTransition(bool)
{
    // Not finished: the dialog's screen transitions come with the touch-screen shell.
}

float cApplication::GetScreenScalingFactor()
{
    const float largest = LargestScalingFactor();
    const float defaultHeight = float(GetPrimaryScreenAvailableHeight()) * DEFAULT_HEIGHT_SHARE;
    const float defaultFraction =
        std::min(1.0f, std::max(0.0f, (defaultHeight / float(TOUCH_SCREEN_HEIGHT) - SMALLEST_SCALING_FACTOR) /
                                          (largest - SMALLEST_SCALING_FACTOR)));
    const float fraction = QSettings().value(WINDOWED_TOUCHSCREEN_SIZE_KEY, defaultFraction).toFloat();
    return MapTouchScreenSizeFractionToScreenScaling(fraction);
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

// Not finished: the touch screen is always embedded in the main window; the
// windowed mode with its side panels comes with the screen scaling settings.
void cApplication::CreateTouchScreen()
{
    if (!mMainWindow)
    {
        return;
    }
    const double factor = cScreenScaling::GetScalingFactor();
    const int width = int(factor * TOUCH_SCREEN_WIDTH);
    const int height = int(factor * TOUCH_SCREEN_HEIGHT);
    delete mUserInterfaceDialog;
    mUserInterfaceDialog = new cUserInterfaceDialog(cControlData(&mControlDataInternal), mMainWindow);
    emit UserInterfaceDialogChanged();
    mUserInterfaceDialog->show();
    mUserInterfaceDialog->setMaximumHeight(height);
    mUserInterfaceDialog->setFixedSize(width, height);
    mUserInterfaceDialog->setAttribute(Qt::WA_OpaquePaintEvent);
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

void cApplication::NewMixerConfiguration(bool, bool) {}

void cApplication::NewInputConfiguration() {}

void cApplication::ReridOdoInitialEnquiryComplete() {}

void cApplication::ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase*) {}

void cApplication::ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase*) {}

void cApplication::ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase*) {}

void cApplication::SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase*) {}

void cApplication::SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase*) {}

void cApplication::SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase*) {}

void cApplication::SurfaceInitialEnquiryComplete() {}

void cApplication::SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) {}

void cApplication::SurfacePAFLNumberChanged(UBYTE number)
{
    emit SurfacePAFLNumberChangedSignal(number);
}

void cApplication::QSnakeDeviceStatusChanging(cQSnakeStatusManager::eQSnakeLocation location,
                                              sQSnakeDeviceStatus& status)
{
    // Not finished: the rack's audio core learns of a change once it is done.
    if (mSurface && cQSnakeStatusManager::IsSurfaceQSnakeLocation(location))
    {
        mSurface->QSnakeDeviceStatusChanging(location, status);
    }
}

void cApplication::QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location,
                                             sQSnakeDeviceStatus& status)
{
    // Both may apply, so neither excludes the other.
    if (mKRBox && mKRBox->GetAudioCore() && cQSnakeStatusManager::IsMixrackQSnakeLocation(location))
    {
        mKRBox->GetAudioCore()->QSnakeDeviceStatusChanged(location, status);
    }
    if (mSurface && cQSnakeStatusManager::IsSurfaceQSnakeLocation(location))
    {
        mSurface->QSnakeDeviceStatusChanged(location, status);
    }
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

void cApplication::LostComms(UWORD, std::string) {}

void cApplication::ConnectionDisconnected(UWORD, std::string, bool, QAbstractSocket::SocketError) {}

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
