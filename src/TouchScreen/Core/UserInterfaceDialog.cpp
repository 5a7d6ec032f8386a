#include "TouchScreen/Core/UserInterfaceDialog.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/QZTDefines.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QZTCommon/TouchScreen/FXUnits/FXRack.h"
#include "QZTCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QZTCommon/TouchScreen/TouchScreenNetObjectHelpers.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/LibraryFormIntermediate.h"
#include "QZTCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QZTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"
#include "QZTCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QZTQtGUIComponents/HelpViewer.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QZTQtGUIComponents/VirtualSoundCheckNotification.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TVNet/Core/RegistryRouter.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/BookMarkWidget.h"
#include "TouchScreen/Core/EastMenuHandler.h"
#include "TouchScreen/Core/ExternalControllerManager.h"
#include "TouchScreen/Core/FXMenuHandler.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/GangingMenuHandler.h"
#include "TouchScreen/Core/HomeMenuHandler.h"
#include "TouchScreen/Core/LoginMenuHandler.h"
#include "TouchScreen/Core/MeteringMenuHandler.h"
#include "TouchScreen/Core/MixrackSetupMenuHandler.h"
#include "TouchScreen/Core/NotificationPopupManager.h"
#include "TouchScreen/Core/OutputsMenuHandler.h"
#include "TouchScreen/Core/ProcessingMenuHandler.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/RTAMenuHandler.h"
#include "TouchScreen/Core/RoutingMenuHandler.h"
#include "TouchScreen/Core/ScenesMenuHandler.h"
#include "TouchScreen/Core/ScreenStateNetObject.h"
#include "TouchScreen/Core/SouthMenuHandler.h"
#include "TouchScreen/Core/SurfaceLockMenuHandler.h"
#include "TouchScreen/Core/SurfaceSetupMenuHandler.h"
#include "TouchScreen/Core/TFTSoftRotaryManager.h"
#include "TouchScreen/Core/TFTSwitchRotaryManager.h"
#include "TouchScreen/Core/UISoftControlManager.h"
#include "TouchScreen/Core/UITalkbackNetObject.h"
#include "TouchScreen/Core/UtilitySetupMenuHandler.h"
#include "TouchScreen/Core/WestMenuHandler.h"
#include "TouchScreen/Forms/Pages/GainShareNotification.h"
#include "TouchScreen/Forms/Pages/NorthEastCornerForm.h"
#include "TouchScreen/Forms/Pages/NorthWestCornerForm.h"
#include "TouchScreen/Forms/Pages/NotificationWidget.h"
#include "TouchScreen/Forms/Pages/ProcessingForm.h"
#include "TouchScreen/Forms/Pages/SceneConfirmationPopupsForm.h"
#include "TouchScreen/Forms/Pages/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/Pages/SoloInPlaceNotification.h"
#include "TouchScreen/Forms/Pages/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedDisplayDriver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTimer>
#include <QUuid>

namespace
{
const QPoint POSITION_CORNERS[NUMBER_OF_FORM_POSITIONS] = {{0, 0},  {912, 0}, {912, 59}, {0, 605},
                                                           {0, 59}, {117, 0}, {0, 0}};
const QSize CORNER_FORM_SIZE(112, 55);
const QColor BACKGROUND_COLOUR(14, 12, 13);
constexpr const char* AUTO_UPDATE_TEST_OPTION = "--AutoUpdateTest";
constexpr UWORD SURFACE_LOCK_PARAMETER = 0x1005;
constexpr UWORD HOME_SWITCH_PARAMETER = 0x1000;
constexpr int RECALL_WAIT_POLL_MS = 1;
constexpr int KERNEL_LOG_TIMEOUT_MS = 10000;
constexpr int RESTART_AFTER_KERNEL_LOG_MS = 2000;
// The external-application types run from 0 (meters) to 10 (RTA 2).
constexpr int LAST_EXTERNAL_APP_TYPE = 10;
const char* const KERNEL_LOG_TOOL = "/bin/dmesg";
constexpr Qt::ConnectionType UNIQUE_QUEUED = Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection);

qint64 gProgramStartTime = QDateTime::currentMSecsSinceEpoch();

// Only one dialog exists at a time; forms reach it through their holders.
cUserInterfaceDialog* gDialog = nullptr;

// Network objects are made and deleted under the dispatcher lock, when a
// registry exists to deliver to them.
class cNetObjectLock
{
public:
    cNetObjectLock()
    {
        if (mLocked)
        {
            SyscallMessagesPollLock();
        }
    }
    ~cNetObjectLock()
    {
        if (mLocked)
        {
            SyscallMessagesPollUnLock();
        }
    }
    cNetObjectLock(const cNetObjectLock&) = delete;
    cNetObjectLock& operator=(const cNetObjectLock&) = delete;

private:
    const bool mLocked = gRegistryRouter != nullptr;
};

template <class T> void DeleteHandler(T*& Handler)
{
    delete Handler;
    Handler = nullptr;
}
} // namespace

// Q_INIT_RESOURCE must not stand inside a namespace. The pictures live in a
// static library, so they are pulled in by name.
static void InitialiseDialogBackgrounds()
{
    Q_INIT_RESOURCE(DialogBackgrounds);
}

cUIUserProfileManager* cUserInterfaceDialog::UserProfileManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
}

cNotificationPopupProxy* cUserInterfaceDialog::NotificationProxy()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNotificationPopupProxy() : nullptr;
}

void cUserInterfaceDialog::SetApplicationStartTime(qint64 StartTime)
{
    gProgramStartTime = StartTime;
}

const char* const cUserInterfaceDialog::SwitchStatePath[NUMBER_OF_TFT_SWITCH_STATES] = {
    "Processing", "Meters",  "FX",      "IO",   "Scenes", "Ganging", "RurOdaz",
    "Surface",    "Utility", "Routing", "RTA1", "RTA2",   "None"};

cControlData cUserInterfaceDialog::CreateControlData(eTouchScreenType Type, cControlData::ControlFlags Flags)
{
    const cControlData::sPrefixedName name = ApplyPrefix(Type, "TouchScreen Setup Switch Manager");
    cNetObjectLock lock;
    return cControlData(new cControlDataInternal{new cExternalControllerManager(Type), Flags, Type,
                                                 new cUISetupSwitchManager(name.mName)});
}

cUserInterfaceDialog::cUserInterfaceDialog(eTouchScreenType Type, cControlData::ControlFlags Flags, QWidget* parent)
    : cSquishableWidget(parent, true, false), cMenuHandlerParent(CreateControlData(Type, Flags))
{
    gDialog = this;
    InitialiseDialogBackgrounds();
    mFullScreenMap.clear();
    for (int state = TFT_PROCESSING; state < TFT_NONE; ++state)
    {
        mFullScreenMap.insert(state, false);
    }
    setObjectName(QStringLiteral("UserInterfaceDialog"));
    switch (Type)
    {
    case PROCESSING_SCREEN:
        setWindowTitle(QStringLiteral("Norix Firmware UI - Processing"));
        mCurrentTFTState = TFT_PROCESSING;
        break;
    case SETTINGS_SCREEN:
        setWindowTitle(QStringLiteral("Norix Firmware UI - Settings"));
        mCurrentTFTState = TFT_NONE;
        break;
    case UNIFIED_SCREEN:
        setWindowTitle(QStringLiteral("Norix Firmware UI - Unified"));
        mCurrentTFTState = TFT_PROCESSING;
        break;
    case EXTERNAL_SCREEN:
        setWindowTitle(QStringLiteral("Norix Firmware UI - External"));
        ReadExternalAppSettingsFromFile();
        ConfigureExternalAppTFTSwitchState();
        break;
    default:
        setWindowTitle(QStringLiteral("Norix Firmware UI"));
        TRACE_ERROR("Unhandled TouchScreenType: %d", int(Type));
        break;
    }
    const QRect screen = cQZTScreenScaling::GetScaledGeometry(0, 0, cScreenScaling::DESIGN_SCREEN_WIDTH,
                                                              cScreenScaling::DESIGN_SCREEN_HEIGHT);
    setGeometry(screen);
    mMouseRedirectingManager = std::make_unique<cMouseRedirectingManager>(this);
    mGlobalLayout = new cLayeredWidgetLayout(screen, this);
    connect(this, &cUserInterfaceDialog::AddToGlobalLayer, this, &cUserInterfaceDialog::AddingToGlobalLayer);
    connect(this, &cUserInterfaceDialog::RemoveFromGlobalLayer, this, &cUserInterfaceDialog::RemovingFromGlobalLayer);
    CreateHelp();
    cFXGUIIdentity::SetFXSize(QSize(cQZTScreenScaling::Scale(790), cQZTScreenScaling::Scale(274)));
    if (Type == SETTINGS_SCREEN || Type == UNIFIED_SCREEN)
    {
        cNetObjectLock lock;
        mHomeSwitchDriver = new cQtSignalSlotSwitchDriver("TouchScreen Home Switch", 50, true);
        mHomeSwitchDriver->setObjectName(QStringLiteral("TouchScreen Home Switch"));
        mHomeSwitchLinkPending = true;
        connect(mHomeSwitchDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                &cUserInterfaceDialog::HardwareHomeSwitchPressed);
    }
    mShowRecallSplashScreen = new cShowRecallSplashScreen(this);
    mShowRecallSplashScreen->setGeometry(screen);
    mShowRecallSplashScreen->hide();
    mRecallWaitTimer = new QTimer(this);
    mRecallWaitTimer->setInterval(RECALL_WAIT_POLL_MS);
    connect(mRecallWaitTimer, &QTimer::timeout, this, &cUserInterfaceDialog::WaitForSystemBuilderThenRecall);
    mUnconnectedDisplayDriver = new cUnconnectedDisplayDriver(*this, this);
    mUnconnectedDisplayDriver->show();
    mUnconnectedDisplayDriver->ShowConnectingToSurfaceScreen();
    CreateSplashLabels();
}

void cUserInterfaceDialog::CreateSplashLabels()
{
    const QPixmap splash(SPLASH_SCREEN_IMAGE);
    const int x = GetTouchScreenType() == SETTINGS_SCREEN   ? cScreenScaling::DESIGN_SCREEN_WIDTH
                  : GetTouchScreenType() == EXTERNAL_SCREEN ? 2 * cScreenScaling::DESIGN_SCREEN_WIDTH
                                                            : 0;
    mVgaSplashLabel = new QLabel();
    mExternalSplashLabel = new QLabel();
    const std::pair<QLabel*, int> labels[] = {{mVgaSplashLabel, x},
                                              {mExternalSplashLabel, 2 * cScreenScaling::DESIGN_SCREEN_WIDTH}};
    for (const auto& label : labels)
    {
        label.first->setPixmap(splash);
        label.first->setScaledContents(true);
        label.first->setAttribute(Qt::WA_AcceptTouchEvents);
        label.first->setGeometry(cQZTScreenScaling::GetScaledGeometry(
            label.second, 0, cScreenScaling::DESIGN_SCREEN_WIDTH, cScreenScaling::DESIGN_SCREEN_HEIGHT));
        label.first->hide();
    }
    mVgaSplashLabel->setObjectName(QStringLiteral("VgaSplashLabel"));
    mExternalSplashLabel->setObjectName(QStringLiteral("ExternalSplashLabel"));
    mHotPlugTimer = new QTimer(this);
    mHotPlugTimer->setSingleShot(true);
    mHotPlugTimer->setInterval(VGA_HOT_PLUG_MS);
    connect(mHotPlugTimer, &QTimer::timeout, this, &cUserInterfaceDialog::VgaHotPlugComplete);
}

cUserInterfaceDialog::~cUserInterfaceDialog()
{
    DeleteHandler(mHotPlugTimer);
    DeleteHandler(mVgaSplashLabel);
    DeleteHandler(mExternalSplashLabel);
    delete mUnconnectedDisplayDriver;
    mUnconnectedDisplayDriver = nullptr;
    DeleteHandler(mHomeMenuHandler);
    DeleteMenuHandlers(true);
    delete mEventLogForm;
    mEventLogForm = nullptr;
    {
        cNetObjectLock lock;
        DeleteHandler(mScreenStateNetObject);
        DeleteHandler(mTFTSwitchRotaryManager);
        DeleteHandler(mTFTSoftRotaryManager);
        DeleteHandler(mHomeSwitchDriver);
        DeleteHandler(mSurfaceLockSwitchDriver);
    }
    DeleteHelp();
    mMouseRedirectingManager.reset();
    if (gDialog == this)
    {
        gDialog = nullptr;
    }
    // The setup switch manager is a network object.
    cNetObjectLock lock;
    // The forms read the control data they share with the dialog as they go,
    // so they go before it rather than with the dialog's own QWidget teardown.
    DeleteChildWidgetsBut(nullptr);
    DestroyControlData();
}

// A child may take others with it as it goes, so each is held by a guard.
void cUserInterfaceDialog::DeleteChildWidgetsBut(const QWidget* kept)
{
    QList<QPointer<QWidget>> children;
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        children.append(child);
    }
    for (const QPointer<QWidget>& child : qAsConst(children))
    {
        if (child != nullptr && child != kept)
        {
            delete child.data();
        }
    }
}

cUserInterfaceDialog* cUserInterfaceDialog::FindDialog(const QWidget* Widget)
{
    for (const QWidget* widget = Widget; widget != nullptr; widget = widget->parentWidget())
    {
        if (const cUserInterfaceDialog* dialog = qobject_cast<const cUserInterfaceDialog*>(widget))
        {
            return const_cast<cUserInterfaceDialog*>(dialog);
        }
    }
    return nullptr;
}

cUserInterfaceDialog* cUserInterfaceDialog::GetDialogForScreen(eTouchScreenType Type)
{
    switch (Type)
    {
    case PROCESSING_SCREEN:
    case SETTINGS_SCREEN:
    case UNIFIED_SCREEN:
        return gDialog;
    default:
        return nullptr;
    }
}

void cUserInterfaceDialog::mousePressEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMousePressEvent(event);
}

void cUserInterfaceDialog::mouseReleaseEvent(QMouseEvent* event)
{
    mMouseRedirectingManager->RedirectMouseReleaseEvent(event);
}

void cUserInterfaceDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BACKGROUND_COLOUR);
}

void cUserInterfaceDialog::ShowCancelConnectionScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowCancelConnectionScreen();
}

void cUserInterfaceDialog::ShowConnectingToMixRackScreen()
{
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowConnectingToMixRackScreen();
}

void cUserInterfaceDialog::ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes SubType)
{
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowConnectionFailedScreen(SubType);
    LinkHelpSwitchOnConnectionFailure(SubType);
    if (HasCommandLineOption(AUTO_UPDATE_TEST_OPTION) && !mAutoUpdateSurfaceFailureScheduled)
    {
        mAutoUpdateSurfaceFailureScheduled = true;
        QTimer::singleShot(AUTO_UPDATE_TEST_DELAY_MS, this, &cUserInterfaceDialog::AutoUpdateTestSurfaceFailure);
    }
}

// A lost connection ends this dialog's working life: the application starts
// again with a new one, and until then nothing may change under the user.
void cUserInterfaceDialog::ShowLostCommsScreen(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack)
{
    mFrozen = true;
    TransitionToUnconnected();
    mUnconnectedDisplayDriver->ShowLostCommsScreen(SurfaceReportsLost, LostSurface, LostMixRack);
}

void cUserInterfaceDialog::TransitionToUnconnected()
{
    if (mMainWidget != nullptr)
    {
        ClearUI();
    }
    if (mUnconnectedDisplayDriver != nullptr)
    {
        return;
    }
    const QRect screen = cQZTScreenScaling::GetScaledGeometry(0, 0, cScreenScaling::DESIGN_SCREEN_WIDTH,
                                                              cScreenScaling::DESIGN_SCREEN_HEIGHT);
    delete mGlobalLayout;
    mGlobalLayout = new cLayeredWidgetLayout(screen, this);
    mUnconnectedDisplayDriver = new cUnconnectedDisplayDriver(*this, this);
    mUnconnectedDisplayDriver->show();
    mUnconnectedDisplayDriver->raise();
    CreateHelpViewer();
}

void cUserInterfaceDialog::ClearUI()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
    {
        manager->DisconnectCurrentWidget();
    }
    if (gSystemBuilder != nullptr)
    {
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    mRecallWaitTimer->stop();
    cNetObjectLock lock;
    DeleteHandler(mUnconnectedDisplayDriver);
    DeleteMenuHandlers(true);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->SetNorthWestCornerForm(nullptr);
    }
    DeleteHandler(mMainWidget);
    mNorthWestHolder = nullptr;
    mNorthEastHolder = nullptr;
    DeleteHandler(mTFTSwitchRotaryManager);
    DeleteHandler(mGlobalLayout);
    // The splash screen is made once, for every show recall of the dialog's life.
    mShowRecallSplashScreen->hide();
    DeleteChildWidgetsBut(mShowRecallSplashScreen);
}

bool cUserInterfaceDialog::HasCommandLineOption(const char* Option) const
{
    return QCoreApplication::arguments().contains(QString::fromLatin1(Option));
}

void cUserInterfaceDialog::InitialEnquiryComplete()
{
    mInitialEnquiryComplete = true;
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
    {
        manager->InitialEnquiryComplete();
    }
    if (cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager())
    {
        setupSwitch->InitialEnquiryComplete();
    }
    mUserProfileInquiryHandled = false;
    cUIUserProfileManager* profiles = UserProfileManager();
    if (profiles != nullptr)
    {
        connect(profiles, &cUIUserProfileManager::UserProfileInquiryComplete, this,
                &cUserInterfaceDialog::UserProfileInquiryComplete, UNIQUE_QUEUED);
    }
    CreateSurfaceLockSwitch();
    if (HasCommandLineOption(AUTO_UPDATE_TEST_OPTION) && !mAutoUpdateTestScheduled)
    {
        mAutoUpdateTestScheduled = true;
        QTimer::singleShot(AUTO_UPDATE_TEST_DELAY_MS, this, &cUserInterfaceDialog::AutoUpdateTest);
    }
    if (profiles != nullptr && profiles->IsUserProfileInquiryComplete())
    {
        UserProfileInquiryComplete();
    }
}

void cUserInterfaceDialog::CreateSurfaceLockSwitch()
{
    cNetObjectLock lock;
    delete mSurfaceLockSwitchDriver;
    mSurfaceLockSwitchDriver = new cQtSignalSlotSwitchDriver(
        ApplyPrefix(GetTouchScreenType(), "System Info Surface Lock Name").mName, 50, true);
    connect(mSurfaceLockSwitchDriver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::SurfaceLockChanged);
    if (gSystemBuilder == nullptr)
    {
        return;
    }
    mSurfaceLockSwitchDriver->Link(SurfaceObjectName("Surface Identification").constData(), SURFACE_LOCK_PARAMETER, 0,
                                   0xFF, false);
}

void cUserInterfaceDialog::UserProfileInquiryComplete()
{
    if (mUserProfileInquiryHandled || !mInitialEnquiryComplete)
    {
        return;
    }
    mUserProfileInquiryHandled = true;
    SyscallSetStartTicks(true);
    DeleteHandler(mUnconnectedDisplayDriver);
    if (mMainWidget != nullptr)
    {
        // Answered again without the unconnected screens in between: the user
        // interface built before stays.
        return;
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        if (cShowRecallActivationClient* client = holder->GetShowRecallActivationClient())
        {
            connect(client, &cShowRecallActivationClient::ShowRecallPending, this,
                    &cUserInterfaceDialog::RecallShowStarted, UNIQUE_QUEUED);
            connect(client, &cShowRecallActivationClient::ShowRecallComplete, this,
                    &cUserInterfaceDialog::RecallShowComplete, UNIQUE_QUEUED);
        }
    }
    CreateMainWidget();
}

QWidget* cUserInterfaceDialog::GetMainWidget() const
{
    return mMainWidget;
}

void cUserInterfaceDialog::CreateMainWidget()
{
    mMainWidget = new cImageWidget(this);
    mMainWidget->setObjectName(QStringLiteral("Main Widget"));
    const QImage background(BACKGROUND_IMAGE);
    const double factor = cScreenScaling::GetScalingFactor();
    mMainWidget->SetImage(background.scaled(qRound(background.width() * factor), qRound(background.height() * factor),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                          cImageWidget::TOP_LEFT);
    mMainWidget->setAttribute(Qt::WA_OpaquePaintEvent);
    mGlobalLayout->SetBaseWidget(mMainWidget);
    CreateUserInterface();
    cUIUserProfileManager* profiles = UserProfileManager();
    if (profiles != nullptr && profiles->CurrentUserNeedsLogin())
    {
        CreateLoginUserInterface();
        mExternalSplashLabel->setVisible(profiles->CurrentUserNeedsLogin());
    }
    else
    {
        DisplayUserInterface();
    }
    TRACE_DEBUG("UID Complete in: %lldms", QDateTime::currentMSecsSinceEpoch() - gProgramStartTime);
    mMainWidget->show();
}

void cUserInterfaceDialog::SuspendNotifications()
{
    if (mVirtualSoundCheckNotification != nullptr)
    {
        mVirtualSoundCheckNotification->Suspend();
    }
    if (mGainShareNotification != nullptr)
    {
        mGainShareNotification->Suspend();
    }
}

void cUserInterfaceDialog::ResumeNotifications()
{
    if (mVirtualSoundCheckNotification != nullptr)
    {
        mVirtualSoundCheckNotification->Resume();
    }
    if (mGainShareNotification != nullptr)
    {
        mGainShareNotification->Resume();
    }
}

void cUserInterfaceDialog::CreateLoginUserInterface()
{
    SuspendNotifications();
    delete mLoginMenuHandler;
    mLoginMenuHandler = new cLoginMenuHandler(this);
    if (cFormHolder* holder = mLoginMenuHandler->GetCurrentForm())
    {
        holder->GetForm()->setContentsMargins(5, 5, 5, 5);
        ShowForm(holder, POSITION_FULL_SCREEN);
    }
    if (cUIUserProfileManager* profiles = UserProfileManager())
    {
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::InitialLoginComplete,
                UNIQUE_QUEUED);
        connect(profiles, &cUIUserProfileManager::InitialLogin, this, &cUserInterfaceDialog::VgaSplashScreenAtLogin,
                UNIQUE_QUEUED);
    }
}

void cUserInterfaceDialog::InitialLoginComplete()
{
    if (mLoginMenuHandler == nullptr)
    {
        return;
    }
    HideForm(POSITION_FULL_SCREEN);
    mFormPositions[POSITION_FULL_SCREEN] = nullptr;
    DeleteHandler(mLoginMenuHandler);
    DisplayUserInterface();
    ResumeNotifications();
}

void cUserInterfaceDialog::VgaSplashScreenAtLogin()
{
    const cUIUserProfileManager* profiles = UserProfileManager();
    mExternalSplashLabel->setVisible(profiles != nullptr && profiles->CurrentUserNeedsLogin());
}

void cUserInterfaceDialog::CreateUserInterface()
{
    switch (GetTouchScreenType())
    {
    case PROCESSING_SCREEN:
        CreateProcessingApplication();
        break;
    case UNIFIED_SCREEN:
        CreateProcessingApplication();
        CreateSettingsApplication();
        break;
    case SETTINGS_SCREEN:
        CreateSettingsApplication();
        break;
    case EXTERNAL_SCREEN:
        CreateExternalApplication();
        break;
    default:
        TRACE_ERROR("Unhandled Screen Mode: %d", int(GetTouchScreenType()));
        return;
    }
    ConnectHelpAndBookmarkUpdates();
    if ((GetTouchScreenType() == SETTINGS_SCREEN || GetTouchScreenType() == UNIFIED_SCREEN) &&
        mTFTSwitchRotaryManager == nullptr)
    {
        cNetObjectLock lock;
        mTFTSwitchRotaryManager = new cTFTSwitchRotaryManager(this);
    }
    if (GetTouchScreenType() != EXTERNAL_SCREEN)
    {
        CreateCommonNetObjects();
    }
    mSurfaceLockMenuHandler = new cSurfaceLockMenuHandler(this);
    if (GetTouchScreenType() != EXTERNAL_SCREEN)
    {
        LinkHomeSwitchDriver();
        mWestMenuHandler = new cWestMenuHandler(this);
        mSouthMenuHandler = new cSouthMenuHandler(this);
        mEastMenuHandler = new cEastMenuHandler(this);
    }
    CreateNotificationPopupManager();
    CreateNotifications();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        emit holder->UserInterfaceDialogCreated();
    }
}

void cUserInterfaceDialog::LinkHomeSwitchDriver()
{
    if (mHomeSwitchDriver == nullptr || !mHomeSwitchLinkPending || gSystemBuilder == nullptr)
    {
        return;
    }
    mHomeSwitchLinkPending = false;
    mHomeSwitchDriver->Link(SurfaceObjectName("Control Surface Home Switch").constData(), HOME_SWITCH_PARAMETER, 0,
                            0xFF, true);
}

void cUserInterfaceDialog::CreateNotifications()
{
    mVirtualSoundCheckNotification = new cVirtualSoundCheckNotification(*this, mGlobalLayout, this);
    mSoloInPlaceNotification = new cSoloInPlaceNotification(*this, this);
    mGainShareNotification = new cGainShareNotification(*this, mGlobalLayout, this);
}

void cUserInterfaceDialog::CreateProcessingApplication()
{
    mProcessingMenuHandler = new cProcessingMenuHandler(this);
    if (GetTouchScreenType() == PROCESSING_SCREEN && mHomeMenuHandler == nullptr)
    {
        mHomeMenuHandler = new cHomeMenuHandler(this);
    }
}

void cUserInterfaceDialog::CreateSettingsApplication()
{
    if (mHomeMenuHandler == nullptr)
    {
        mHomeMenuHandler = new cHomeMenuHandler(this);
    }
    mMeteringMenuHandler = new cMeteringMenuHandler(this);
    mFXMenuHandler = new cFXMenuHandler(this);
    if (mOutputsMenuHandler == nullptr)
    {
        mOutputsMenuHandler = new cOutputsMenuHandler(this);
    }
    mScenesMenuHandler = new cScenesMenuHandler(this);
    mGangingMenuHandler = new cGangingMenuHandler(this);
    mMixrackSetupMenuHandler = new cMixrackSetupMenuHandler(this);
    mTalkbackAssignmentForm = new cTalkbackAssignmentForm(*this, true, mMainWidget);
    mTalkbackAssignmentForm->setGeometry(cQZTScreenScaling::GetScaledGeometry(127, 88, 764, 496));
    mTalkbackAssignmentForm->hide();
    {
        cNetObjectLock lock;
        mTalkbackNetObject = new cUITalkbackNetObject(nullptr, "TalkbackAssignNetObject");
    }
    mSceneConfirmationPopupsForm = new cSceneConfirmationPopupsForm(*this, this);
    mSurfaceSetupMenuHandler = new cSurfaceSetupMenuHandler(this);
    if (mEventLogForm == nullptr)
    {
        mEventLogForm = new cEventLogForm(*this, nullptr);
    }
    mUtilitySetupMenuHandler = new cUtilitySetupMenuHandler(this, mEventLogForm);
    mRoutingMenuHandler = new cRoutingMenuHandler(this);
    mRTA1MenuHandler = new cRTAMenuHandler(this, 1);
    mRTA2MenuHandler = new cRTAMenuHandler(this, 2);
}

void cUserInterfaceDialog::CreateExternalApplication()
{
    mMeteringMenuHandler = new cMeteringMenuHandler(this);
    mFXMenuHandler = new cFXMenuHandler(this);
    if (mOutputsMenuHandler == nullptr)
    {
        mOutputsMenuHandler = new cOutputsMenuHandler(this);
    }
    mScenesMenuHandler = new cScenesMenuHandler(this);
    mGangingMenuHandler = new cGangingMenuHandler(this);
    mMixrackSetupMenuHandler = new cMixrackSetupMenuHandler(this);
    mSurfaceSetupMenuHandler = new cSurfaceSetupMenuHandler(this);
    mUtilitySetupMenuHandler = new cUtilitySetupMenuHandler(this, nullptr);
    mRoutingMenuHandler = new cRoutingMenuHandler(this);
    mRTA1MenuHandler = new cRTAMenuHandler(this, 1);
    mRTA2MenuHandler = new cRTAMenuHandler(this, 2);
}

void cUserInterfaceDialog::ShowCornerForm(cFormBase* Form, const char* Name, int x)
{
    cFormHolder* holder = new cFormHolder(
        *this, Form, cQZTScreenScaling::GetScaledGeometry(QRect(QPoint(), CORNER_FORM_SIZE)).size(), mMainWidget);
    holder->setObjectName(QString::fromLatin1(Name));
    holder->move(cQZTScreenScaling::Scale(x), 0);
    holder->AboutToShowForm();
    holder->show();
    (x == 0 ? mNorthWestHolder : mNorthEastHolder) = holder;
}

void cUserInterfaceDialog::DisplayUserInterface()
{
    cNorthWestCornerForm* northWest = new cNorthWestCornerForm(*this, nullptr);
    cNorthEastCornerForm* northEast = new cNorthEastCornerForm(*this, nullptr);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->SetNorthWestCornerForm(northWest);
    }
    connect(northWest, &cNorthWestCornerForm::GoTimerStarted, northEast, &cNorthEastCornerForm::GoTimerStarted);
    connect(northWest, &cNorthWestCornerForm::GoTimerComplete, northEast, &cNorthEastCornerForm::GoTimerComplete);
    connect(northWest, &cNorthWestCornerForm::StartAnimateSceneIndication, northEast,
            &cNorthEastCornerForm::AnimateSceneIndication);
    ShowCornerForm(northWest, "NorthWestCornerFormHolder", 0);
    ShowCornerForm(northEast, "NorthEastCornerFormHolder", 912);
    if (GetTouchScreenType() == SETTINGS_SCREEN || GetTouchScreenType() == UNIFIED_SCREEN)
    {
        delete mNotificationWidget;
        mNotificationWidget = new cNotificationWidget(mGlobalLayout, this);
    }
    if (GetTouchScreenType() != EXTERNAL_SCREEN)
    {
        ShowForm(mEastMenuHandler->GetCurrentForm(), POSITION_EAST);
        ShowForm(mSouthMenuHandler->GetCurrentForm(), POSITION_SOUTH);
        ShowForm(mWestMenuHandler->GetCurrentForm(), POSITION_WEST);
    }
    if (mTFTSwitchRotaryManager != nullptr && mTFTSwitchRotaryManager->GetTFTState() == mCurrentTFTState)
    {
        // Shown again after a rebuild: not a second press of its key.
        mTFTSwitchRotaryManager->AnnounceTFTState(mCurrentTFTState);
    }
    else if (mTFTSwitchRotaryManager != nullptr)
    {
        mTFTSwitchRotaryManager->SetTFTState(mCurrentTFTState);
    }
    else
    {
        TFTSwitchStateChanged(mCurrentTFTState);
    }
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::ChangeChannel,
                Qt::UniqueConnection);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

void cUserInterfaceDialog::DeleteMenuHandlers(bool DeleteOutputsHandler)
{
    mFormPositions.fill(QPointer<cFormHolder>());
    DeleteHandler(mLoginMenuHandler);
    if (mHomeMenuHandler != nullptr)
    {
        mHomeMenuHandler->HideCurrentFormAndNullParent();
    }
    if (mEventLogForm != nullptr)
    {
        mEventLogForm->setParent(nullptr);
    }
    DeleteHandler(mProcessingMenuHandler);
    DeleteHandler(mMeteringMenuHandler);
    DeleteHandler(mFXMenuHandler);
    if (DeleteOutputsHandler)
    {
        DeleteHandler(mOutputsMenuHandler);
    }
    else if (mOutputsMenuHandler != nullptr)
    {
        mOutputsMenuHandler->HideCurrentFormAndNullParent();
    }
    DeleteHandler(mScenesMenuHandler);
    DeleteHandler(mGangingMenuHandler);
    DeleteHandler(mMixrackSetupMenuHandler);
    DeleteHandler(mSurfaceSetupMenuHandler);
    DeleteHandler(mUtilitySetupMenuHandler);
    DeleteHandler(mRoutingMenuHandler);
    DeleteHandler(mRTA1MenuHandler);
    DeleteHandler(mRTA2MenuHandler);
    DeleteHandler(mWestMenuHandler);
    DeleteHandler(mEastMenuHandler);
    DeleteHandler(mSouthMenuHandler);
    DeleteHandler(mSurfaceLockMenuHandler);
    mSurfaceLocked = false;
    {
        cNetObjectLock lock;
        DeleteHandler(mTalkbackNetObject);
    }
    DeleteHandler(mTalkbackAssignmentForm);
    DeleteNotificationPopupManager();
    DeleteHandler(mSceneConfirmationPopupsForm);
    DeleteHandler(mNotificationWidget);
    DeleteHandler(mVirtualSoundCheckNotification);
    DeleteHandler(mSoloInPlaceNotification);
    DeleteHandler(mGainShareNotification);
}

void cUserInterfaceDialog::ShowForm(cFormHolder* Holder, eFormPosition Position)
{
    if (mFrozen)
    {
        return;
    }
    if (Position < POSITION_NORTH_WEST || Position >= NUMBER_OF_FORM_POSITIONS)
    {
        TRACE_ERROR("Unhandled SetFormPosition");
        return;
    }
    if (cFormHolder* previous = mFormPositions[Position])
    {
        previous->AboutToHideForm();
        previous->hide();
    }
    HideHelp();
    if (Holder == nullptr)
    {
        return;
    }
    if (Holder->parentWidget() == nullptr)
    {
        Holder->setParent(mMainWidget != nullptr ? static_cast<QWidget*>(mMainWidget) : this);
    }
    mFormPositions[Position] = Holder;
    SetFormPosition(Holder, Position);
    if (mVirtualSoundCheckNotification != nullptr)
    {
        mVirtualSoundCheckNotification->SetFullScreenPosition(Position == POSITION_FULL_SCREEN);
    }
    Holder->AboutToShowForm();
    Holder->show();
}

void cUserInterfaceDialog::HideForm(eFormPosition Position)
{
    if (mFrozen || Position < POSITION_NORTH_WEST || Position >= NUMBER_OF_FORM_POSITIONS)
    {
        return;
    }
    if (cFormHolder* holder = mFormPositions[Position])
    {
        holder->AboutToHideForm();
        holder->hide();
    }
    HideHelp();
}

void cUserInterfaceDialog::SetFormPosition(QWidget* Widget, eFormPosition Position)
{
    if (Position < POSITION_NORTH_WEST || Position >= NUMBER_OF_FORM_POSITIONS)
    {
        TRACE_ERROR("Unhandled SetFormPosition");
        return;
    }
    if (Position == POSITION_FULL_SCREEN)
    {
        Widget->move(0, 0);
        return;
    }
    const double factor = cScreenScaling::GetScalingFactor();
    const QPoint corner = POSITION_CORNERS[Position];
    Widget->move(int(corner.x() * factor), int(corner.y() * factor));
}

cFormHolder* cUserInterfaceDialog::GetFormAtPosition(eFormPosition Position) const
{
    if (Position < POSITION_NORTH_WEST || Position >= NUMBER_OF_FORM_POSITIONS)
    {
        return nullptr;
    }
    return mFormPositions[Position];
}

cMenuHandlerBase* cUserInterfaceDialog::GetMenuHandlerForState(eTFTSwitchStates State) const
{
    switch (State)
    {
    case TFT_PROCESSING:
        if (mSelectedChannel != nullptr || GetTouchScreenType() == PROCESSING_SCREEN)
        {
            return mProcessingMenuHandler;
        }
        return mHomeMenuHandler;
    case TFT_METERS:
        return mMeteringMenuHandler;
    case TFT_FX:
        return mFXMenuHandler;
    case TFT_IO:
        return mOutputsMenuHandler;
    case TFT_SCENES:
        return mScenesMenuHandler;
    case TFT_GANGING:
        return mGangingMenuHandler;
    case TFT_MIX_RACK:
        return mMixrackSetupMenuHandler;
    case TFT_SURFACE:
        return mSurfaceSetupMenuHandler;
    case TFT_UTILITY:
        return mUtilitySetupMenuHandler;
    case TFT_ROUTING:
        return mRoutingMenuHandler;
    case TFT_RTA1:
        return mRTA1MenuHandler;
    case TFT_RTA2:
        return mRTA2MenuHandler;
    case TFT_NONE:
        return GetTouchScreenType() == PROCESSING_SCREEN ? nullptr : mHomeMenuHandler;
    default:
        return nullptr;
    }
}

void cUserInterfaceDialog::ShowStateForm(cMenuHandlerBase* Handler, eTFTSwitchStates State)
{
    HideForm(POSITION_FULL_SCREEN);
    HideForm(POSITION_MAIN);
    ShowForm(Handler->GetCurrentForm(), IsFullscreen(State) ? POSITION_FULL_SCREEN : POSITION_MAIN);
}

void cUserInterfaceDialog::TFTSwitchStateChanged(eTFTSwitchStates State)
{
    if (mScreenTransitionsDisabled)
    {
        mPendingTFTState = State;
        mTFTStatePending = true;
        return;
    }
    if (cMenuHandlerBase* handler = GetMenuHandlerForState(State))
    {
        ShowStateForm(handler, State);
    }
    mCurrentTFTState = State;
}

void cUserInterfaceDialog::SetTFTState(eTFTSwitchStates State)
{
    if (mTFTSwitchRotaryManager != nullptr)
    {
        mTFTSwitchRotaryManager->SetTFTState(State);
    }
}

eTFTSwitchStates cUserInterfaceDialog::GetTFTState() const
{
    return mTFTSwitchRotaryManager != nullptr ? mTFTSwitchRotaryManager->GetTFTState() : TFT_NONE;
}

void cUserInterfaceDialog::ShowHomeScreen()
{
    if (mTFTSwitchRotaryManager == nullptr)
    {
        return;
    }
    const eTFTSwitchStates state = mTFTSwitchRotaryManager->GetTFTState();
    if (GetTouchScreenType() == SETTINGS_SCREEN)
    {
        if (state != TFT_NONE)
        {
            mTFTSwitchRotaryManager->SendLEDMessage(0);
        }
        mTFTSwitchRotaryManager->AnnounceTFTState(TFT_NONE);
    }
    else if (GetTouchScreenType() == UNIFIED_SCREEN)
    {
        if (state != TFT_NONE)
        {
            mTFTSwitchRotaryManager->SendLEDMessage(0);
            if (state == TFT_PROCESSING)
            {
                mTFTSwitchRotaryManager->DeselectChannel();
            }
        }
        mTFTSwitchRotaryManager->AnnounceTFTState(TFT_PROCESSING);
        mTFTSwitchRotaryManager->SendLEDMessage(1);
        mTFTSwitchRotaryManager->DeselectChannel();
    }
}

void cUserInterfaceDialog::SetSettingsScreenState(eTFTSwitchStates TFTState, eScreenState State)
{
    if (mScreenStateNetObject == nullptr)
    {
        return;
    }
    cTVNetMessage message(2);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mScreenStateNetObject->GetHandle();
    message.mMethod = PARAMETER_BASE;
    message.SetDataBufferUBYTE(UBYTE(TFTState), 0);
    message.SetDataBufferUBYTE(UBYTE(State), 1);
    cNetObjectLock lock;
    mScreenStateNetObject->InformOtherObjects(message);
}

void cUserInterfaceDialog::FullScreenPopupDisplayed(bool Displayed)
{
    if (mVirtualSoundCheckNotification != nullptr)
    {
        mVirtualSoundCheckNotification->SetFullScreenPosition(Displayed);
    }
}

void cUserInterfaceDialog::CreateCommonNetObjects()
{
    if (mTFTSoftRotaryManager != nullptr)
    {
        return;
    }
    cNetObjectLock lock;
    mTFTSoftRotaryManager = new cTFTSoftRotaryManager(GetTouchScreenType());
    mScreenStateNetObject = new cScreenStateNetObject(GetTouchScreenType());
}

void cUserInterfaceDialog::ShowFullscreen(eTFTSwitchStates State, bool Fullscreen)
{
    cMenuHandlerBase* handler = State == TFT_NONE ? mHomeMenuHandler : GetMenuHandlerForState(State);
    if (handler == nullptr)
    {
        return;
    }
    HideForm(POSITION_FULL_SCREEN);
    HideForm(POSITION_MAIN);
    ShowForm(handler->GetCurrentForm(), Fullscreen ? POSITION_FULL_SCREEN : POSITION_MAIN);
    mFullScreenMap.insert(State, Fullscreen);
}

void cUserInterfaceDialog::SetFullscreen(eTFTSwitchStates State, bool Fullscreen)
{
    mFullScreenMap.insert(State, Fullscreen);
}

void cUserInterfaceDialog::ChangeChannel(cChannel* Channel)
{
    if (mFrozen)
    {
        return;
    }
    mRequestedChannel = Channel;
    if (mRecallInProgress || mSurfaceLocked)
    {
        return;
    }
    cChannel* previous = mSelectedChannel;
    mSelectedChannel = Channel;
    if ((previous == nullptr) != (Channel == nullptr))
    {
        cMenuHandlerBase* handler = GetMenuHandlerForState(mCurrentTFTState);
        const bool areaHandler =
            handler != nullptr && (handler == mHomeMenuHandler || handler == mProcessingMenuHandler);
        if (areaHandler && GetTouchScreenType() != SETTINGS_SCREEN)
        {
            ShowStateForm(handler, mCurrentTFTState);
        }
    }
    if (GetTouchScreenType() != PROCESSING_SCREEN && Channel != nullptr &&
        (Channel->IsFXSend() || Channel->GetChannelType() == cChannel::CHANNEL_TYPE_FX_RETURN))
    {
        SelectFXUnitOfChannel();
    }
}

// A short FX unit has no strip of its own: the FX page follows its channel.
void cUserInterfaceDialog::SelectFXUnitOfChannel()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder == nullptr || holder->GetFXRack() == nullptr || mFXMenuHandler == nullptr)
    {
        return;
    }
    const UBYTE unitNumber = mSelectedChannel->GetFXUnitNumber();
    const cFXUnit* unit = holder->GetFXRack()->GetFXUnit(unitNumber);
    if (unit == nullptr)
    {
        return;
    }
    const bool isShort = mSelectedChannel->IsFXSend() ? unit->IsFXSendShort() : unit->IsFXReturnShort();
    if (!isShort)
    {
        return;
    }
    cFormHolder* fxHolder = mFXMenuHandler->GetCurrentForm();
    mFXMenuHandler->GetFXForm()->FXUnitSelected(unitNumber, mFormPositions[POSITION_MAIN].data() == fxHolder);
    if (fxHolder->parentWidget() == nullptr)
    {
        fxHolder->setParent(mMainWidget);
    }
    SetFormPosition(fxHolder, POSITION_MAIN);
    fxHolder->setVisible(mCurrentTFTState == TFT_FX);
}

void cUserInterfaceDialog::SetScreenState(eScreenState State)
{
    if (mScreenTransitionsDisabled)
    {
        if (State == 1 && mSurfaceSetupMenuHandler != nullptr)
        {
            mSurfaceSetupMenuHandler->ConnectTFTBrightnessControl();
        }
        return;
    }
    switch (State)
    {
    case 0:
    case 1:
    case 17:
    case 9:
    case 13:
    case 14:
        if (mSurfaceSetupMenuHandler != nullptr)
        {
            mSurfaceSetupMenuHandler->SetScreenState(State);
            if (State == 1)
            {
                mSurfaceSetupMenuHandler->ConnectTFTBrightnessControl();
            }
        }
        break;
    case 2:
    case 3:
    case 4:
    case 5:
        if (mUtilitySetupMenuHandler != nullptr)
        {
            mUtilitySetupMenuHandler->SetScreenState(State);
        }
        break;
    case 6:
        break;
    case 7:
    case 8:
    case 15:
        if (mOutputsMenuHandler != nullptr)
        {
            mOutputsMenuHandler->SetScreenState(State);
        }
        break;
    case 10:
    case 11:
    case 16:
        if (mScenesMenuHandler != nullptr)
        {
            mScenesMenuHandler->SetScreenState(State);
        }
        break;
    case 12:
        if (mMixrackSetupMenuHandler != nullptr)
        {
            mMixrackSetupMenuHandler->SetScreenState(State);
        }
        break;
    default:
        TRACE_ERROR("Unknown screen state %d", int(State));
        break;
    }
}

void cUserInterfaceDialog::DisableScreenTransition(bool Disable, bool DisconnectExternalControl)
{
    if (Disable == mScreenTransitionsDisabled)
    {
        return;
    }
    mScreenTransitionsDisabled = Disable;
    if (DisconnectExternalControl)
    {
        if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        {
            manager->DisconnectCurrentWidget();
        }
    }
    if (!Disable && mTFTStatePending)
    {
        mTFTStatePending = false;
        TFTSwitchStateChanged(mPendingTFTState);
    }
}

void cUserInterfaceDialog::PublicAddToGlobalLayer(sLayeredWidgetDetail Detail)
{
    emit AddToGlobalLayer(Detail);
}

void cUserInterfaceDialog::PublicRemoveFromGlobalLayer(QWidget* Widget)
{
    emit RemoveFromGlobalLayer(Widget);
}

void cUserInterfaceDialog::AddingToGlobalLayer(sLayeredWidgetDetail Detail)
{
    if (mGlobalLayout == nullptr)
    {
        TRACE_ERROR("AddingToGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mGlobalLayout->AddToLayer(Detail);
}

void cUserInterfaceDialog::RemovingFromGlobalLayer(QWidget* Widget)
{
    if (mGlobalLayout == nullptr)
    {
        TRACE_ERROR("RemovingFromGlobalLayer called before LayeredWidgetLayout set");
        return;
    }
    mGlobalLayout->RemoveFromLayer(Widget);
}

bool cUserInterfaceDialog::IsOnGlobalLayer(const QWidget* Widget) const
{
    return mGlobalLayout != nullptr && mGlobalLayout->Contains(Widget);
}

cProcessingForm* cUserInterfaceDialog::VisibleProcessingForm(const cChannel* Channel) const
{
    const bool processingScreen = GetTouchScreenType() == PROCESSING_SCREEN || GetTouchScreenType() == UNIFIED_SCREEN;
    if (Channel == nullptr || !processingScreen || mProcessingMenuHandler == nullptr ||
        mProcessingMenuHandler->GetFormHolder() == nullptr || !mProcessingMenuHandler->GetFormHolder()->isVisible())
    {
        return nullptr;
    }
    return mProcessingMenuHandler->GetProcessingForm();
}

void cUserInterfaceDialog::ChangeProccessingTab(int State)
{
    if (cProcessingForm* form = VisibleProcessingForm(mSelectedChannel))
    {
        form->ChangeProccessingTab(State);
    }
}

void cUserInterfaceDialog::TryToTFTConnectFilter(bool LPF)
{
    if (cProcessingForm* form = VisibleProcessingForm(mSelectedChannel))
    {
        form->TryToTFTConnectFilter(LPF);
    }
}

void cUserInterfaceDialog::ForceProcessingMultiChannelTabForChannelType(cChannel* Channel)
{
    if (cProcessingForm* form = VisibleProcessingForm(Channel))
    {
        form->ForceMultiChannelTabForChannelType(Channel);
    }
}

void cUserInterfaceDialog::ShowDCAOptions()
{
    if (mRoutingMenuHandler != nullptr)
    {
        mRoutingMenuHandler->ShowDCAOptions();
    }
}

void cUserInterfaceDialog::ShowFullUI()
{
    cMenuHandlerBase* const handlers[] = {mProcessingMenuHandler,   mMixrackSetupMenuHandler, mSurfaceSetupMenuHandler,
                                          mUtilitySetupMenuHandler, mOutputsMenuHandler,      mHomeMenuHandler,
                                          mMeteringMenuHandler,     mScenesMenuHandler,       mGangingMenuHandler,
                                          mRoutingMenuHandler,      mRTA1MenuHandler,         mRTA2MenuHandler,
                                          mSurfaceLockMenuHandler};
    for (cMenuHandlerBase* handler : handlers)
    {
        if (handler != nullptr)
        {
            ShowForm(handler->GetCurrentForm(), POSITION_MAIN);
        }
    }
    CreateLoginUserInterface();
}

void cUserInterfaceDialog::RecallShowStarted()
{
    if (mRecallInProgress || mRecallWaitTimer->isActive())
    {
        return;
    }
    if (cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager())
    {
        setupSwitch->ExitAnySetupState();
    }
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
    {
        manager->DisconnectCurrentWidget();
    }
    mRecallWaitClock.start();
    WaitForSystemBuilderThenRecall();
}

// The links being made must be finished before their objects go, but a
// builder that never leaves its busy state must not hang the screen.
void cUserInterfaceDialog::WaitForSystemBuilderThenRecall()
{
    if (gSystemBuilder != nullptr && gSystemBuilder->IsBusy())
    {
        if (mRecallWaitClock.elapsed() < RECALL_BUILDER_WAIT_MS)
        {
            if (!mRecallWaitTimer->isActive())
            {
                mRecallWaitTimer->start();
            }
            return;
        }
        TRACE_ERROR("System builder still busy after %d ms; recalling the show anyway", RECALL_BUILDER_WAIT_MS);
    }
    mRecallWaitTimer->stop();
    TearDownForRecall();
}

void cUserInterfaceDialog::TearDownForRecall()
{
    ChangeChannel(nullptr);
    mShowRecallSplashScreen->show();
    mShowRecallSplashScreen->raise();
    mRecallInProgress = true;
    mScreenTransitionsDisabled = true;
    if (mMainWidget != nullptr)
    {
        mMainWidget->hide();
    }
    HideHelp();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance(); holder && holder->GetLibraryFormIntermediate())
    {
        holder->GetLibraryFormIntermediate()->SetLibrarySwitchDisabled(GetTouchScreenType(), true, false);
    }
    DeleteMenuHandlers(false);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        holder->SetNorthWestCornerForm(nullptr);
    }
    if (mMainWidget != nullptr && mGlobalLayout != nullptr)
    {
        mGlobalLayout->RemoveFromLayer(mMainWidget);
    }
    DeleteHandler(mMainWidget);
    mNorthWestHolder = nullptr;
    mNorthEastHolder = nullptr;
    mSelectedChannel = nullptr;
    mRequestedChannel = nullptr;
    mFormPositions.fill(QPointer<cFormHolder>());
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cShowRecallActivationClient* client = holder != nullptr ? holder->GetShowRecallActivationClient() : nullptr)
    {
        client->ShowRecallActivationReady();
    }
}

void cUserInterfaceDialog::RecallShowComplete()
{
    if (!mRecallInProgress)
    {
        return;
    }
    mRecallInProgress = false;
    mShowRecallSplashScreen->hide();
    CreateMainWidget();
    if (mScreenTransitionsDisabled)
    {
        DisableScreenTransition(false, true);
    }
    ChangeChannel(mRequestedChannel);
}

void cUserInterfaceDialog::SurfaceLockChanged(bool Locked)
{
    if (Locked == mSurfaceLocked)
    {
        return;
    }
    mSurfaceLocked = Locked;
    if (Locked)
    {
        mRequestedChannel = mSelectedChannel;
        if (mSurfaceLockMenuHandler != nullptr)
        {
            ShowForm(mSurfaceLockMenuHandler->GetCurrentForm(), POSITION_FULL_SCREEN);
        }
        SuspendNotifications();
        return;
    }
    HideForm(POSITION_FULL_SCREEN);
    if (mVirtualSoundCheckNotification != nullptr)
    {
        mVirtualSoundCheckNotification->SetFullScreenPosition(false);
    }
    ResumeNotifications();
    ChangeChannel(mRequestedChannel);
}

void cUserInterfaceDialog::HardwareHomeSwitchPressed(bool Pressed)
{
    if (Pressed)
    {
        ShowHomeScreen();
    }
}

void cUserInterfaceDialog::VgaHotPlugStart()
{
    mHotPlugTimer->start();
    mVgaSplashLabel->raise();
    mVgaSplashLabel->show();
}

void cUserInterfaceDialog::VgaHotPlugComplete()
{
    mHotPlugTimer->stop();
    mVgaSplashLabel->hide();
}

void cUserInterfaceDialog::ReadExternalAppSettingsFromFile()
{
    QFile file(cFileLocations::ExternalAppTypePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(file.fileName()));
        return;
    }
    QByteArray text = file.readAll();
    const int end = text.indexOf('\0');
    if (end >= 0)
    {
        text.truncate(end);
    }
    bool number = false;
    const int type = text.trimmed().toInt(&number);
    mExternalAppType = number ? type : 0;
}

void cUserInterfaceDialog::ConfigureExternalAppTFTSwitchState()
{
    if (GetTouchScreenType() != EXTERNAL_SCREEN)
    {
        return;
    }
    if (mExternalAppType < 0 || mExternalAppType > LAST_EXTERNAL_APP_TYPE)
    {
        TRACE_ERROR("Unknown External App type %d", mExternalAppType);
        return;
    }
    mCurrentTFTState = eTFTSwitchStates(mExternalAppType + 1);
}

void cUserInterfaceDialog::AutoUpdateTest()
{
    QFile file(cFileLocations::FirmwareUpdateRequestFilePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        TRACE_ERROR("Could not open file %s", qPrintable(file.fileName()));
    }
    file.close();
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

// The kernel's log is run through its tool directly, without a shell, and
// given a bounded time, so the screen never waits on it.
void cUserInterfaceDialog::AutoUpdateTestSurfaceFailure()
{
    const QString path =
        cFileLocations::EventLogDirectory() + QStringLiteral("dmesg_") + QUuid::createUuid().toString();
    QProcess* process = new QProcess(this);
    process->setStandardOutputFile(path);
    connect(process, &QProcess::errorOccurred, process,
            [process](QProcess::ProcessError Error)
            {
                TRACE_ERROR("Could not save the kernel log: %s", qPrintable(process->errorString()));
                if (Error == QProcess::FailedToStart)
                {
                    process->deleteLater();
                }
            });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), process, &QObject::deleteLater);
    QTimer::singleShot(KERNEL_LOG_TIMEOUT_MS, process,
                       [process]()
                       {
                           if (process->state() != QProcess::NotRunning)
                           {
                               TRACE_ERROR("The kernel log took longer than %d ms; stopped", KERNEL_LOG_TIMEOUT_MS);
                               process->kill();
                           }
                       });
    process->start(QString::fromLatin1(KERNEL_LOG_TOOL), QStringList());
    QTimer::singleShot(RESTART_AFTER_KERNEL_LOG_MS, this,
                       [this]() { QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection); });
}

void cUserInterfaceDialog::ShutDown()
{
    QMetaObject::invokeMethod(this, "PrivateShutDown", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartApplication()
{
    QMetaObject::invokeMethod(this, "PrivateRestart", Qt::QueuedConnection);
}

void cUserInterfaceDialog::RestartSBC()
{
    QMetaObject::invokeMethod(this, "PrivateRestartSBC", Qt::QueuedConnection);
}

// The editor runs on the user's own computer: the console's power requests
// must never power it down or reboot it, nor end the program under the user.
void cUserInterfaceDialog::PrivateShutDown()
{
    TRACE_NOTIFICATION("Power down request ignored in the editor");
}

void cUserInterfaceDialog::PrivateRestart()
{
    TRACE_NOTIFICATION("Application restart request ignored in the editor");
}

void cUserInterfaceDialog::PrivateRestartSBC()
{
    TRACE_NOTIFICATION("Computer restart request ignored in the editor");
}

// ---- Help and bookmarks ----------------------------------------------------

namespace
{
constexpr UWORD SWITCH_PARAMETER = 0x1000;
constexpr UBYTE SWITCH_READ_DIVIDER = 50;
// Guards the help walk against a linked child that leads back up.
constexpr int MAX_HELP_DEPTH = 64;
constexpr int BOOKMARK_LAYER = 15;
// The connection failures after which the surface is there to link to.
constexpr int FIRST_HELP_LINK_FAILURE = 5;
constexpr int LAST_HELP_LINK_FAILURE = 13;
constexpr int BOOKMARK_NOTIFICATION_MSEC = 2000;
const char* const BOOKMARK_CHANNEL_INVALID = "Bookmark: Stored channel selection not valid";

QByteArray SurfacePrefix()
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* object = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return object != nullptr ? QByteArray(object->GetUnitPrefix()) : QByteArray();
}

// The states that have a name in bookmark paths.
bool IsBookmarkState(int State)
{
    return State >= TFT_PROCESSING && State < NUMBER_OF_TFT_SWITCH_STATES;
}

QString WithoutTrailingSlash(QString Path)
{
    if (Path.endsWith(QLatin1Char('/')))
    {
        Path.chop(1);
    }
    return Path;
}
} // namespace

cHelpViewer* cUserInterfaceDialog::GetHelpViewer() const
{
    return mHelpViewer.data();
}

void cUserInterfaceDialog::CreateHelpViewer()
{
    if (mHelpViewer != nullptr)
    {
        return;
    }
    mHelpViewer = new cHelpViewer(mGlobalLayout, this);
    connect(mHelpViewer, &cHelpViewer::AllHelpTurnedOff, this, &cUserInterfaceDialog::TurnHelpSwitchOff);
}

void cUserInterfaceDialog::CreateHelp()
{
    CreateHelpViewer();
    // The keys are network objects: a dialog without the object network has none.
    if (gRegistryRouter == nullptr)
    {
        return;
    }
    mHelpSwitchDriver = new cQtSignalSlotSwitchDriver(nullptr, SWITCH_READ_DIVIDER, true);
    connect(mHelpSwitchDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cUserInterfaceDialog::HardwareHelpSwitchPressed);
}

void cUserInterfaceDialog::DeleteHelp()
{
    DeleteBookmarkWidgets();
    delete mHelpViewer;
    if (gRegistryRouter == nullptr)
    {
        return;
    }
    cNetObjectLock lock;
    delete mHelpSwitchDriver;
    mHelpSwitchDriver = nullptr;
}

void cUserInterfaceDialog::ConnectHelpAndBookmarkUpdates()
{
    const eTouchScreenType type = GetTouchScreenType();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (type != EXTERNAL_SCREEN)
    {
        cMenuHandlerBase* const handlers[] = {
            mProcessingMenuHandler,   mMeteringMenuHandler, mFXMenuHandler,           mOutputsMenuHandler,
            mScenesMenuHandler,       mGangingMenuHandler,  mMixrackSetupMenuHandler, mSurfaceSetupMenuHandler,
            mUtilitySetupMenuHandler, mRoutingMenuHandler,  mRTA1MenuHandler,         mRTA2MenuHandler,
            mHomeMenuHandler};
        for (cMenuHandlerBase* handler : handlers)
        {
            if (handler != nullptr)
            {
                connect(handler, &cMenuHandlerBase::FormStateForBookmarkActiveChanged, this,
                        &cUserInterfaceDialog::UpdateBookmarkStatusForPathChange,
                        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
            }
        }
        if (holder != nullptr)
        {
            connect(holder, &cUIManagerHolder::ChannelChanged, this,
                    &cUserInterfaceDialog::UpdateBookmarkStatusForSelChange,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
    }
    if (cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager())
    {
        connect(setupSwitch, &cUISetupSwitchManager::SetupSwitchState, this, &cUserInterfaceDialog::HideHelp,
                Qt::UniqueConnection);
    }
    if (holder != nullptr && (type == PROCESSING_SCREEN || type == UNIFIED_SCREEN))
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cUserInterfaceDialog::HideHelp, Qt::UniqueConnection);
        if (cLibraryFormIntermediate* library = holder->GetLibraryFormIntermediate())
        {
            connect(library, &cLibraryFormIntermediate::LibrarySwitchToCloseHelp, this, &cUserInterfaceDialog::HideHelp,
                    Qt::UniqueConnection);
        }
    }
    if (type != EXTERNAL_SCREEN)
    {
        LinkHelpSwitchDriver();
    }
}

QStringList cUserInterfaceDialog::BuildHelpPath(cHelpLinkedObject* Object)
{
    QStringList path;
    for (int depth = 0; Object != nullptr && depth < MAX_HELP_DEPTH; ++depth)
    {
        path.append(Object->GetHelpKey());
        path.append(Object->GetHelpSubTags());
        Object = dynamic_cast<cHelpLinkedObject*>(Object->GetLinkedChild());
    }
    return path;
}

QString cUserInterfaceDialog::GetScreenHelpName() const
{
    switch (GetTouchScreenType())
    {
    case PROCESSING_SCREEN:
        return QStringLiteral("ProcessingScreen");
    case SETTINGS_SCREEN:
        return QStringLiteral("SettingsScreen");
    case UNIFIED_SCREEN:
        return QStringLiteral("UnifiedScreen");
    default:
        return QString();
    }
}

void cUserInterfaceDialog::UpdateHelpPath()
{
    ApplyHelpPath();
}

bool cUserInterfaceDialog::ApplyHelpPath()
{
    if (mHelpViewer == nullptr)
    {
        return false;
    }
    QStringList path;
    cFormHolder* main = GetFormAtPosition(POSITION_MAIN);
    cFormHolder* south = GetFormAtPosition(POSITION_SOUTH);
    if (mUnconnectedDisplayDriver != nullptr)
    {
        path.append(QStringLiteral("UnconnectedScreen"));
        path.append(BuildHelpPath(mUnconnectedDisplayDriver->GetFormBase()));
    }
    else if (main != nullptr && south != nullptr)
    {
        const QString screen = GetScreenHelpName();
        if (!screen.isEmpty())
        {
            path.append(screen);
        }
        path.append(BuildHelpPath(main->GetForm()));
        path.append(BuildHelpPath(south->GetForm()));
    }
    else
    {
        TurnHelpSwitchOff();
        return false;
    }
    mHelpViewer->SetHelpPath(path);
    return true;
}

void cUserInterfaceDialog::HideHelp()
{
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
    }
}

void cUserInterfaceDialog::LinkHelpSwitchDriver()
{
    // Without a system builder the link waits for the next chance.
    if (!mHelpSwitchLinkPending || mHelpSwitchDriver == nullptr || gSystemBuilder == nullptr)
    {
        return;
    }
    mHelpSwitchLinkPending = false;
    const bool processing = GetTouchScreenType() == PROCESSING_SCREEN;
    mHelpSwitchDriver->setNetObjectName(
        QString::fromLatin1(processing ? "Processing Touchscreen Help Switch" : "Touchscreen Help Switch"), true);
    const QByteArray key = SurfacePrefix() + (processing ? "Control Surface Processing Help Switch"
                                                         : "Control Surface Settings Help Switch");
    mHelpSwitchDriver->Link(key.constData(), SWITCH_PARAMETER, 0, 1, true);
}

void cUserInterfaceDialog::LinkHelpSwitchOnConnectionFailure(eTouchScreenConnectionFailedSubTypes SubType)
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    if (int(SubType) >= FIRST_HELP_LINK_FAILURE && int(SubType) <= LAST_HELP_LINK_FAILURE && discovery != nullptr &&
        discovery->GetSurfaceDiscoveryObject() != nullptr)
    {
        LinkHelpSwitchDriver();
    }
}

void cUserInterfaceDialog::HardwareHelpSwitchPressed(bool On)
{
    if (mHelpViewer == nullptr || mRecallInProgress)
    {
        TurnHelpSwitchOff();
        return;
    }
    if (!On)
    {
        mHelpViewer->Hide();
        return;
    }
    // Without a path to show, the key has just been turned off again.
    if (ApplyHelpPath())
    {
        mHelpViewer->Show();
    }
}

void cUserInterfaceDialog::TurnHelpSwitchOff()
{
    if (mHelpSwitchDriver != nullptr)
    {
        mHelpSwitchDriver->setValue(false);
    }
}

void cUserInterfaceDialog::PushOverrideHelpTag(const QString& Tag)
{
    PushOverrideHelpTagGroup(QStringList{Tag});
}

void cUserInterfaceDialog::PushOverrideHelpTagGroup(const QStringList& Group)
{
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PushOverrideHelpTagGroup(Group);
    }
}

void cUserInterfaceDialog::PopOverrideHelpTagGroup()
{
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->Hide();
        mHelpViewer->PopOverrideHelpTagGroup();
    }
}

void cUserInterfaceDialog::SetCurrentOverrideHelpTagGroup(const QStringList& Group)
{
    if (mHelpViewer != nullptr)
    {
        mHelpViewer->SetCurrentOverrideHelpTagGroup(Group);
        UpdateHelpPath();
    }
}

QList<sBookmarkCandidate> cUserInterfaceDialog::GetBookmarkCandidates()
{
    const int state = mCurrentTFTState;
    cMenuHandlerBase* handler = IsBookmarkState(state) ? GetMenuHandlerForState(eTFTSwitchStates(state)) : nullptr;
    if (handler == nullptr)
    {
        return {};
    }
    QList<sBookmarkCandidate> candidates = handler->GetBookmarkCandidates();
    for (sBookmarkCandidate& candidate : candidates)
    {
        candidate.mPath = QString::fromLatin1(SwitchStatePath[state]) + QLatin1Char('/') + candidate.mPath;
    }
    return candidates;
}

bool cUserInterfaceDialog::ShowBookmarkCandidates(cUISoftControlManager* Receiver, bool& RejectedAsNoSel)
{
    DeleteBookmarkWidgets();
    RejectedAsNoSel = false;
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const bool channelSelected = holder != nullptr && holder->GetCurrentlySelectedChannel() != nullptr;
    for (const sBookmarkCandidate& candidate : GetBookmarkCandidates())
    {
        if (candidate.mChannelSelectionRequired && !channelSelected)
        {
            RejectedAsNoSel = true;
            continue;
        }
        cBookMarkWidget* widget = new cBookMarkWidget(candidate);
        mBookmarkWidgets.append(widget);
        if (Receiver != nullptr)
        {
            connect(widget, &cBookMarkWidget::BookmarkPressed, Receiver, &cUISoftControlManager::SetBookmarkConfigSlot);
        }
        const QRect geometry(mapFromGlobal(candidate.mGeometry.topLeft()), candidate.mGeometry.size());
        AddingToGlobalLayer({widget, geometry, BOOKMARK_LAYER, false});
    }
    return !mBookmarkWidgets.isEmpty();
}

void cUserInterfaceDialog::CancelBookmarkCandidates()
{
    if (cNotificationPopupProxy* proxy = NotificationProxy())
    {
        emit proxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, false);
    }
    DeleteBookmarkWidgets();
}

QList<cBookMarkWidget*> cUserInterfaceDialog::GetBookmarkWidgets() const
{
    QList<cBookMarkWidget*> widgets;
    for (const QPointer<cBookMarkWidget>& widget : mBookmarkWidgets)
    {
        if (widget != nullptr)
        {
            widgets.append(widget);
        }
    }
    return widgets;
}

void cUserInterfaceDialog::DeleteBookmarkWidgets()
{
    for (const QPointer<cBookMarkWidget>& widget : mBookmarkWidgets)
    {
        if (widget == nullptr)
        {
            continue;
        }
        if (mGlobalLayout != nullptr)
        {
            mGlobalLayout->RemoveFromLayer(widget);
        }
        // Later: the press that ends the offer comes from one of them.
        widget->hide();
        widget->deleteLater();
    }
    mBookmarkWidgets.clear();
}

int cUserInterfaceDialog::FindBookmarkState(const QString& Path, QString& Rest)
{
    const QStringList segments = Path.split(QLatin1Char('/'));
    Rest = segments.mid(1).join(QLatin1Char('/'));
    for (int state = TFT_PROCESSING; state < NUMBER_OF_TFT_SWITCH_STATES; ++state)
    {
        if (segments.first() == QLatin1String(SwitchStatePath[state]))
        {
            return state;
        }
    }
    return -1;
}

// Not finished: the channel select listener, which also tells the surface, comes with the UI
// managers; until then the touch screen's own selection stands in for it.
bool cUserInterfaceDialog::SelectBookmarkChannel(sChannelStripKey Channel)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    // The touch screen's channels are the check of last resort for a kind the configuration does not limit.
    if (!cProjectUIUtility::IsChannelStripKeyInCurrentConfig(Channel) || channels == nullptr ||
        channels->GetChannel(Channel.mChannelStripType, Channel.mChannelStripTypeNumber) == nullptr)
    {
        if (cNotificationPopupProxy* proxy = NotificationProxy())
        {
            emit proxy->NewTimedPopup(QString::fromLatin1(BOOKMARK_CHANNEL_INVALID), BOOKMARK_NOTIFICATION_MSEC, 0);
        }
        return false;
    }
    // A stereo input is selected by the first input of its pair.
    const cDiscovery* discovery = cDiscovery::Instance();
    const cReridOdoDiscoveryObject* rack = discovery != nullptr ? discovery->GetReridOdoDiscoveryObject() : nullptr;
    if (Channel.mChannelStripType == INPUT_CHANNEL && (Channel.mChannelStripTypeNumber & 1) != 0 && rack != nullptr &&
        rack->GetInputConfiguration().mIPStereoConfigurationData.IsStereo(Channel.mChannelStripTypeNumber / 2))
    {
        --Channel.mChannelStripTypeNumber;
    }
    if (cUIChannelSelectListener* listener = holder->GetUIChannelSelectListener())
    {
        listener->SelectChannel(Channel);
    }
    return true;
}

bool cUserInterfaceDialog::GoToBookmark(QString Path, sChannelStripKey Channel)
{
    if (Channel.mChannelStripType != NO_CHANNEL && !SelectBookmarkChannel(Channel))
    {
        return false;
    }
    QString rest;
    const int state = FindBookmarkState(Path, rest);
    if (state < 0)
    {
        return false;
    }
    const eTouchScreenType type = GetTouchScreenType();
    if (type == SETTINGS_SCREEN || type == UNIFIED_SCREEN)
    {
        cUserInterfaceDialog* settings = GetDialogForScreen(SETTINGS_SCREEN);
        if (settings != nullptr && settings->GetTFTState() != state)
        {
            settings->SetTFTState(eTFTSwitchStates(state));
        }
    }
    cMenuHandlerBase* handler = GetMenuHandlerForState(eTFTSwitchStates(state));
    if (handler == nullptr)
    {
        return false;
    }
    handler->GoToBookmark(rest, Channel);
    return true;
}

bool cUserInterfaceDialog::CanGoToBookmark(QString Path, sChannelStripKey Channel)
{
    QString rest;
    const int state = FindBookmarkState(Path, rest);
    cMenuHandlerBase* handler = state >= 0 ? GetMenuHandlerForState(eTFTSwitchStates(state)) : nullptr;
    return handler != nullptr && handler->CanGoToBookmark(rest, Channel);
}

QString cUserInterfaceDialog::GetCurrentTabPath()
{
    const int state = mCurrentTFTState;
    if (!IsBookmarkState(state))
    {
        return QString();
    }
    QString path = QString::fromLatin1(SwitchStatePath[state]) + QLatin1Char('/');
    if (cMenuHandlerBase* handler = GetMenuHandlerForState(eTFTSwitchStates(state)))
    {
        path += handler->GetCurrentFormPath();
    }
    return WithoutTrailingSlash(path);
}

void cUserInterfaceDialog::SetBookmarkReturnPathInfo(QString BookmarkPath, sChannelStripKey BookmarkChannel,
                                                     QString ReturnPath, sChannelStripKey ReturnChannel,
                                                     bool WithSelection, int SoftKey, bool Tracking, bool Arrived)
{
    mBookmarkInfo.mBookmarkPath = BookmarkPath;
    mBookmarkInfo.mBookmarkChannel = BookmarkChannel;
    mBookmarkInfo.mReturnPath = ReturnPath;
    mBookmarkInfo.mReturnChannel = ReturnChannel;
    mBookmarkInfo.mWithSelection = WithSelection;
    mBookmarkInfo.mSoftKey = SoftKey;
    mBookmarkInfo.mTracking = Tracking;
    mBookmarkInfo.mArrived = Arrived;
    if (Tracking)
    {
        mBookmarkInfo.mUpdateCount = 0;
        mBookmarkInfo.mSelectionMatched = false;
        mBookmarkInfo.mPathMatched = false;
    }
}

bool cUserInterfaceDialog::CheckIfBookmarkPathsMatch(QString BookmarkPath, QString CurrentPath)
{
    BookmarkPath = WithoutTrailingSlash(BookmarkPath);
    CurrentPath = WithoutTrailingSlash(CurrentPath);
    const int bookmarkSeparators = BookmarkPath.count(QLatin1Char('/'));
    if (bookmarkSeparators >= CurrentPath.count(QLatin1Char('/')))
    {
        return BookmarkPath == CurrentPath;
    }
    // The current page lies within the bookmarked one.
    return BookmarkPath == CurrentPath.section(QLatin1Char('/'), 0, bookmarkSeparators);
}

sChannelStripKey cUserInterfaceDialog::GetCurrentBookmarkChannel() const
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cChannel* channel = holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr;
    return channel != nullptr ? channel->GetChannelStripKey() : sChannelStripKey();
}

void cUserInterfaceDialog::UpdateBookmarkStatusForSelChange()
{
    if (mBookmarkInfo.mTracking && !mBookmarkInfo.mArrived)
    {
        if (mBookmarkInfo.mWithSelection && GetCurrentBookmarkChannel() == mBookmarkInfo.mBookmarkChannel)
        {
            mBookmarkInfo.mSelectionMatched = true;
        }
        ++mBookmarkInfo.mUpdateCount;
    }
    UpdateBookmarkStatus();
}

void cUserInterfaceDialog::UpdateBookmarkStatusForPathChange()
{
    if (mBookmarkInfo.mTracking && !mBookmarkInfo.mArrived)
    {
        if (CheckIfBookmarkPathsMatch(mBookmarkInfo.mBookmarkPath, GetCurrentTabPath()))
        {
            mBookmarkInfo.mPathMatched = true;
        }
        ++mBookmarkInfo.mUpdateCount;
    }
    UpdateBookmarkStatus();
}

void cUserInterfaceDialog::ManualUpdateForBookmarkPathStatus()
{
    UpdateBookmarkStatusForPathChange();
}

void cUserInterfaceDialog::ManualUpdateForBookmarkSelStatus()
{
    UpdateBookmarkStatusForSelChange();
}

void cUserInterfaceDialog::UpdateBookmarkStatus()
{
    sBookmarkReturnPathInfo& info = mBookmarkInfo;
    if (info.mTracking && info.mArrived)
    {
        const bool left = !CheckIfBookmarkPathsMatch(info.mBookmarkPath, GetCurrentTabPath()) ||
                          (info.mWithSelection && GetCurrentBookmarkChannel() != info.mBookmarkChannel);
        if (left)
        {
            if (info.mSoftKey >= 0)
            {
                emit BookmarkPageActiveStateChanged(UWORD(info.mSoftKey), false);
            }
            info.mBookmarkPath.clear();
            info.mBookmarkChannel = sChannelStripKey();
            info.mWithSelection = false;
            info.mSoftKey = -1;
            info.mTracking = false;
            info.mArrived = false;
        }
    }
    else if (info.mTracking)
    {
        info.mArrived = (info.mPathMatched && (info.mSelectionMatched || !info.mWithSelection)) ||
                        info.mUpdateCount >= BOOKMARK_ARRIVAL_UPDATES;
    }
    if (info.mPendingDeactivation >= 0)
    {
        emit BookmarkPageActiveStateChanged(UWORD(info.mPendingDeactivation), false);
        info.mPendingDeactivation = -1;
    }
    emit BookmarkablePageChanged();
}

// Notification popups

void cUserInterfaceDialog::CreateNotificationPopupManager()
{
    DeleteNotificationPopupManager();
    cNetObjectLock lock;
    mNotificationPopupManager = new cNotificationPopupManager(GetTouchScreenType(), mGlobalLayout);
    mNotificationPopupManager->AddToGlobalLayer();
}

void cUserInterfaceDialog::DeleteNotificationPopupManager()
{
    cNetObjectLock lock;
    DeleteHandler(mNotificationPopupManager);
}
