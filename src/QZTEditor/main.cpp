#include "QZTCommon/FileEventLogger.h"
#include "Common/Qt/UnixSignalManager.h"
#include "QZTCommon/EventLoggerController.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTEditor/ApplicationLauncher.h"
#include "QZTEditor/InitialSystemSetupDialog.h"
#include "QZTEditor/OfflineSystemManager.h"
#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QZTEditor/TouchScreenImageCopy.h"
#include "QZTEditor/USBDriveSelector.h"
#include "QZTEditor/UserInterfaceDialogWrapper.h"
#include "QZTQtGUIComponents/FXGUIFontManager.h"
#include "QZTQtGUIComponents/ProjectDrawingUtility.h"
#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QZTQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/GraphicsFactoryInterface.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "TVNet/Core/FirmwareVersion.h"
#include "TVNet/Core/SurfaceApplicationState.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/Core/UnitType.h"
#include "TVNet/QT/Unit.h"
#include "TouchScreen/Core/ApplicationUtility.h"
#include "TouchScreen/Core/ImageManager.h"
#include "TouchScreen/Core/QMLEngineManager.h"
#include "TouchScreen/Core/ThemeColours.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/TouchScreenMetaTypes.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QQmlEngine>
#include <QSettings>
#include <QSharedMemory>

cUISettings* gUISettings = nullptr;
cProjectDrawingUtility* gDrawingUtility = nullptr;

namespace
{
const QString SINGLE_INSTANCE_KEY = QStringLiteral("NorixCadenzorRunning");
const QString PRODUCT_NAME = QStringLiteral("Norix Cadenzor");

// Settings live under this name, so a new version starts with fresh settings.
QString ApplicationName()
{
    return PRODUCT_NAME + ' ' + QString::fromLatin1(FIRMWARE_SHORT_VERSION_TEXT).remove('V');
}

// Shown on its own, so that a second start explains itself and ends.
int ReportAlreadyRunning(int& argc, char** argv, QSharedMemory& guard)
{
    QApplication application(argc, argv);
    // A session that ends, or a script that stops the program, closes the box;
    // the handler is in place before the line that tells them the box is coming.
    cUnixSignalManager signalManager;
    cUnixSignalManager::SetUpUnixHandler();
    TRACE_DEBUG("An instance of Norix Cadenzor is already running.");
    QMessageBox box(
        QMessageBox::Warning, PRODUCT_NAME,
        QCoreApplication::translate(
            "main", "Norix Cadenzor is already running. Only one instance of Norix Cadenzor can run at once."));
    box.exec();
    guard.detach();
    return 0;
}
// A session that ends, or a script that stops the program, rejects the
// dialog; the application's own signal manager does not exist yet.
bool RunInitialSystemSetup()
{
    cUnixSignalManager signalManager;
    return cInitialSystemSetupDialog::Run();
}
} // namespace

cBaseEventLogger* cBaseEventLogger::CreateEventLogger()
{
    return new cFileEventLogger(cFileLocations::EventLogDirectory(), cFileLocations::EventLogFileName(),
                                cFileLocations::EventExportDirectory());
}

// Not finished: only the types that exist so far are registered; the QML types
// of the remote controllers, the unit updater and the show import join as they
// are built.
void RegisterMetaTypes()
{
    qRegisterMetaType<eSurfaceApplicationState>("eSurfaceApplicationState");
    qRegisterMetaType<eSurfaceConnectionFailedSubTypes>("eSurfaceConnectionFailedSubTypes");
    RegisterTouchScreenMetaTypes();
    qmlRegisterType<cUserInterfaceDialogWrapper>("TVQml", 1, 0, "UserInterfaceDialogWrapper");
    qmlRegisterType<cTouchScreenImageCopy>("TVQml", 1, 0, "TouchScreenImageCopy");
    qmlRegisterType<cUSBDriveSelector>("TVQml", 1, 0, "USBDriveSelector");
    qRegisterMetaType<eUnitType>("eUnitType");
    qRegisterMetaType<cRemoteConnectionManager*>("cRemoteConnectionManager*");
    qRegisterMetaType<sUnit>("sUnit");
    cOfflineSystemManager::RegisterQmlType();
}

void InitGraphicsGlobals()
{
    gProjectSwitchImageFactory = new cProjectSwitchImageFactory;
    gUISettings = new cUISettings;
    gDrawingUtility = new cProjectDrawingUtility;
    gThemeColours = new cThemeColours;
}

void UnInitGraphicsGlobals()
{
    // QML's image loader threads paint through the graphics factory: their
    // engine goes first, so that none is still painting when the factory goes.
    cQMLEngineManager::DeleteInstance();
    cSwitchImageFactory::DeleteInstance();
    delete gProjectSwitchImageFactory;
    gProjectSwitchImageFactory = nullptr;
    cGraphicsFactoryInterface<cProjectGraphicsFactory>::DeleteInstance();
    // QML may still hold these two as singletons until its engine goes.
    gUISettings->deleteLater();
    gUISettings = nullptr;
    delete gDrawingUtility;
    gDrawingUtility = nullptr;
    gThemeColours->deleteLater();
    gThemeColours = nullptr;
}

void Clearup()
{
    cTouchScreenFontManager::Cleanup();
    cFXGUIFontManager::Cleanup();
    cImageManager::DeleteInstance();
    cApplicationUtility::UnRegisterFonts();
    cQMLEngineManager::DeleteInstance();
}

void ApplicationStopping()
{
    SyscallSetStartTicks(false);
}

// Kept for a start-up failure that must be shown without the rest of the program.
bool DisplayErrorSplash(const QString& message, QApplication* application)
{
    const QPixmap image(SPLASH_SCREEN_IMAGE);
    QLabel* splash = new QLabel(nullptr, Qt::FramelessWindowHint);
    splash->setPixmap(image);
    splash->setFixedSize(image.size());
    QLabel* text = new QLabel(splash);
    text->setTextFormat(Qt::PlainText);
    text->setText(message);
    text->setGeometry(0, 0, image.width(), image.height() * 3 / 2);
    text->setAlignment(Qt::AlignCenter);
    text->setFont(QFont(QStringLiteral("Arial"), 20));
    text->setStyleSheet(QStringLiteral("QLabel { color : white; }"));
    splash->show();
    const int result = application->exec();
    delete splash;
    return result != 0;
}

// Hooks for a crash reporter; none is built in.
void InitialiseCrashPad() {}

void UnInitialiseCrashPad() {}

int main(int argc, char* argv[])
{
    QSharedMemory guard(SINGLE_INSTANCE_KEY);
    // Attaching to a segment left by a killed run and detaching again removes
    // it, since nobody else is attached.
    if (guard.attach(QSharedMemory::ReadOnly))
    {
        guard.detach();
    }
    if (guard.attach() || !guard.create(1))
    {
        return ReportAlreadyRunning(argc, argv, guard);
    }

    gApplicationStartTime = QDateTime::currentMSecsSinceEpoch();
    QApplication application(argc, argv);
    InstallFontSubstitutions();
    cUnixSignalManager::SetUpUnixHandler();
    RegisterMetaTypes();
    cEventLoggerController* eventLoggerController = cEventLoggerController::InitEventLogger();

    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QCoreApplication::setApplicationName(ApplicationName());

    InitGraphicsGlobals();

    int exitCode = 0;
    if (!QSettings().value(SETTINGS_SHOW_INITIAL_SETUP, SETTINGS_SHOW_INITIAL_SETUP_DEFAULT).toBool() ||
        RunInitialSystemSetup())
    {
        cApplicationLauncher* launcher = new cApplicationLauncher(nullptr);
        launcher->SetEventLoggerController(eventLoggerController);
        exitCode = launcher->exec(&application);
        delete launcher;
    }
    else
    {
        // Rejecting the initial set-up ends the program without building a
        // system; the launcher that would stop the event logger never ran.
        delete eventLoggerController;
    }

    UnInitGraphicsGlobals();
    Clearup();
    // No event loop runs any more, so carry out the deletes scheduled above.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    guard.detach();
    return exitCode;
}
