#pragma once

#include "QZTCommon/ChannelStripKey.h"
#include "QZTCommon/TouchScreen/ScreenTypes.h"
#include "QZTCommon/TouchScreenConnectionFailedSubTypes.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/BookmarkCandidate.h"
#include "TouchScreen/Core/MenuHandlerParent.h"

#include <QElapsedTimer>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>

// Help and bookmarks.
class cBookMarkWidget;
class cHelpLinkedObject;
class cHelpViewer;
class cQtSignalSlotSwitchDriver;
class cUISoftControlManager;

class cChannel;
class cEastMenuHandler;
class cEventLogForm;
class cFXMenuHandler;
class cGainShareNotification;
class cImageWidget;
class cNotificationPopupManager;
class cNotificationWidget;
class cQtSignalSlotSwitchDriver;
class cSceneConfirmationPopupsForm;
class cShowRecallSplashScreen;
class cSoloInPlaceNotification;
class cVirtualSoundCheckNotification;
class QLabel;
class QTimer;
class cFormBase;
class cFormHolder;
class cGangingMenuHandler;
class cHomeMenuHandler;
class cLoginMenuHandler;
class cMenuHandlerBase;
class cMeteringMenuHandler;
class cMixrackSetupMenuHandler;
class cMouseRedirectingManager;
class cNotificationPopupManager;
class cNotificationPopupProxy;
class cNorthEastCornerForm;
class cNorthWestCornerForm;
class cOutputsMenuHandler;
class cProcessingForm;
class cProcessingMenuHandler;
class cRTAMenuHandler;
class cRoutingMenuHandler;
class cScenesMenuHandler;
class cScreenStateNetObject;
class cTFTSoftRotaryManager;
class cTFTSwitchRotaryManager;
class cTalkbackAssignmentForm;
class cUITalkbackNetObject;
class cSouthMenuHandler;
class cSurfaceLockMenuHandler;
class cSurfaceSetupMenuHandler;
class cUIUserProfileManager;
class cUnconnectedDisplayDriver;
class cUtilitySetupMenuHandler;
class cWestMenuHandler;

// The top-level widget of one touch screen. It makes the screen's shared
// record, the menu handlers its screen type needs and the corner forms; it
// shows form holders at seven screen positions, switches the main area with
// the TFT switch state and the channel selection, and owns the global layer
// popups are stacked on. Until the touch screen is connected, and whenever a
// connection fails or breaks, it shows one unconnected screen; it builds its
// user interface once the system and its users are known, shows the login
// when one is needed, rebuilds around a show recall and covers the screen
// while the surface is locked.
class cUserInterfaceDialog : public cSquishableWidget, public cMenuHandlerParent
{
    Q_OBJECT

public:
    static const char* const SwitchStatePath[NUMBER_OF_TFT_SWITCH_STATES];

    // Shows the connecting-to-surface screen at once.
    cUserInterfaceDialog(eTouchScreenType Type, cControlData::ControlFlags Flags, QWidget* parent = nullptr);
    ~cUserInterfaceDialog() override;

    // The dialog the widget is shown in, or null.
    static cUserInterfaceDialog* FindDialog(const QWidget* Widget);
    // The dialog a form of a screen type reaches: the one dialog serves the
    // processing, settings and unified screens; there is no external screen.
    static cUserInterfaceDialog* GetDialogForScreen(eTouchScreenType Type);

    // A recall waits at most this long for the system builder to finish.
    static constexpr int RECALL_BUILDER_WAIT_MS = 3000;
    static constexpr int AUTO_UPDATE_TEST_DELAY_MS = 20000;
    static constexpr int VGA_HOT_PLUG_MS = 6000;

    // For the "UID Complete in" trace: when the program started, in ms since the epoch.
    static void SetApplicationStartTime(qint64 StartTime);

    // Each leaves the user interface for the unconnected display first.
    void ShowCancelConnectionScreen();
    void ShowConnectingToMixRackScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes SubType);
    // Form and channel changes stop for the rest of the dialog's life.
    void ShowLostCommsScreen(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack);
    cUnconnectedDisplayDriver* GetUnconnectedDisplayDriver() const { return mUnconnectedDisplayDriver; }

    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }
    QWidget* GetMainWidget() const;
    bool IsFrozen() const { return mFrozen; }
    bool IsSurfaceLocked() const { return mSurfaceLocked; }
    bool IsRecallInProgress() const { return mRecallInProgress; }
    cChannel* GetRequestedChannel() const { return mRequestedChannel; }
    int GetExternalAppType() const { return mExternalAppType; }
    cShowRecallSplashScreen* GetShowRecallSplashScreen() const { return mShowRecallSplashScreen; }
    // Shown on the global layer while the surface's talk assign switch is on.
    cTalkbackAssignmentForm* GetTalkbackAssignmentForm() const { return mTalkbackAssignmentForm; }
    QLabel* GetVgaSplashLabel() const { return mVgaSplashLabel; }
    QLabel* GetExternalSplashLabel() const { return mExternalSplashLabel; }
    cQtSignalSlotSwitchDriver* GetHomeSwitchDriver() const { return mHomeSwitchDriver; }
    cQtSignalSlotSwitchDriver* GetSurfaceLockSwitchDriver() const { return mSurfaceLockSwitchDriver; }
    cVirtualSoundCheckNotification* GetVirtualSoundCheckNotification() const { return mVirtualSoundCheckNotification; }
    cGainShareNotification* GetGainShareNotification() const { return mGainShareNotification; }

    void ShowForm(cFormHolder* Holder, eFormPosition Position) override;
    void HideForm(eFormPosition Position);
    void SetFormPosition(QWidget* Widget, eFormPosition Position);
    // The holder last shown at the position, or null.
    cFormHolder* GetFormAtPosition(eFormPosition Position) const;
    cMenuHandlerBase* GetMenuHandlerForState(eTFTSwitchStates State) const;
    // Through the switch rotary manager, which announces it back.
    void SetTFTState(eTFTSwitchStates State);
    // The switch rotary manager's state; 12 while the screen has none.
    eTFTSwitchStates GetTFTState() const;
    // The state last applied or recorded.
    eTFTSwitchStates GetCurrentTFTState() const { return mCurrentTFTState; }
    void SetScreenState(eScreenState State);
    // Tells the other screen to follow: the TFT state and the screen state.
    void SetSettingsScreenState(eTFTSwitchStates TFTState, eScreenState State);
    // A popup fills the screen: the sound check note moves out of its way.
    void FullScreenPopupDisplayed(bool Displayed);
    // The home key: the home page, which on a unified screen is the
    // processing state without a channel.
    void ShowHomeScreen();
    cChannel* GetSelectedChannel() const { return mSelectedChannel; }

    // While disabled, TFT state changes wait; only the last one is applied
    // when they are enabled again.
    void DisableScreenTransition(bool Disable, bool DisconnectExternalControl);
    bool AreScreenTransitionsDisabled() const { return mScreenTransitionsDisabled; }

    void PublicAddToGlobalLayer(sLayeredWidgetDetail Detail);
    void PublicRemoveFromGlobalLayer(QWidget* Widget);
    bool IsOnGlobalLayer(const QWidget* Widget) const;

    void ChangeProccessingTab(int State);
    void TryToTFTConnectFilter(bool LPF);
    void ForceProcessingMultiChannelTabForChannelType(cChannel* Channel);
    void ShowDCAOptions();
    // Once per dialog: the soft rotary manager and the screen state object.
    virtual void CreateCommonNetObjects();

    cProcessingMenuHandler* GetProcessingMenuHandler() const { return mProcessingMenuHandler; }
    cFXMenuHandler* GetFXMenuHandler() const { return mFXMenuHandler; }
    cHomeMenuHandler* GetHomeMenuHandler() const { return mHomeMenuHandler; }

    // Queued to the event loop; each returns at once.
    void ShutDown();
    void RestartApplication();
    void RestartSBC();

signals:
    void AddToGlobalLayer(sLayeredWidgetDetail Detail);
    void RemoveFromGlobalLayer(QWidget* Widget);
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();
    void RemoteConnectionStateChanging();

public slots:
    // The system is connected: until the login phase exists, the main
    // widget, the menu handlers and the screen areas are built at once.
    void InitialEnquiryComplete();
    // Once per initial enquiry: the user interface is built.
    virtual void UserProfileInquiryComplete();
    void InitialLoginComplete();
    void TFTSwitchStateChanged(eTFTSwitchStates State);
    void ShowFullscreen(eTFTSwitchStates State, bool Fullscreen);
    void SetFullscreen(eTFTSwitchStates State, bool Fullscreen);
    void ChangeChannel(cChannel* Channel);

public:
    Q_INVOKABLE void AddingToGlobalLayer(sLayeredWidgetDetail Detail);
    Q_INVOKABLE void RemovingFromGlobalLayer(QWidget* Widget);
    Q_INVOKABLE void ShowFullUI();
    Q_INVOKABLE void PrivateShutDown();
    Q_INVOKABLE void PrivateRestart();
    Q_INVOKABLE void PrivateRestartSBC();
    Q_INVOKABLE void HardwareHomeSwitchPressed(bool Pressed);
    Q_INVOKABLE void SurfaceLockChanged(bool Locked);
    Q_INVOKABLE void RecallShowStarted();
    Q_INVOKABLE void RecallShowComplete();
    Q_INVOKABLE void VgaHotPlugStart();
    Q_INVOKABLE void VgaHotPlugComplete();
    Q_INVOKABLE void AutoUpdateTest();
    Q_INVOKABLE void AutoUpdateTestSurfaceFailure();
    Q_INVOKABLE void VgaSplashScreenAtLogin();

protected:
    // A press or release no control took goes to the nearest control within
    // a few pixels.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static cControlData CreateControlData(eTouchScreenType Type, cControlData::ControlFlags Flags);
    // Null while no manager holder exists.
    static cUIUserProfileManager* UserProfileManager();
    static cNotificationPopupProxy* NotificationProxy();
    void CreateSplashLabels();
    void TransitionToUnconnected();
    void ClearUI();
    // Deletes the direct child widgets, all but the one kept (null for none).
    void DeleteChildWidgetsBut(const QWidget* kept);
    void CreateSurfaceLockSwitch();
    void LinkHomeSwitchDriver();
    void WaitForSystemBuilderThenRecall();
    void TearDownForRecall();
    void CreateLoginUserInterface();
    void SuspendNotifications();
    void ResumeNotifications();
    void CreateNotifications();
    void ReadExternalAppSettingsFromFile();
    void ConfigureExternalAppTFTSwitchState();
    bool HasCommandLineOption(const char* Option) const;
    // The processing form while it shows a channel on a processing or unified screen, else null.
    cProcessingForm* VisibleProcessingForm(const cChannel* Channel) const;
    void CreateMainWidget();
    void CreateUserInterface();
    void CreateProcessingApplication();
    void CreateSettingsApplication();
    void CreateExternalApplication();
    void DisplayUserInterface();
    void DeleteMenuHandlers(bool DeleteOutputsHandler);
    void ShowStateForm(cMenuHandlerBase* Handler, eTFTSwitchStates State);
    bool IsFullscreen(eTFTSwitchStates State) const { return mFullScreenMap.value(State, false); }
    void SelectFXUnitOfChannel();
    void ShowCornerForm(cFormBase* Form, const char* Name, int x);

    std::unique_ptr<cMouseRedirectingManager> mMouseRedirectingManager;
    cLayeredWidgetLayout* mGlobalLayout = nullptr;
    cUnconnectedDisplayDriver* mUnconnectedDisplayDriver = nullptr;
    cImageWidget* mMainWidget = nullptr;
    bool mInitialEnquiryComplete = false;
    bool mUserProfileInquiryHandled = false;
    cShowRecallSplashScreen* mShowRecallSplashScreen = nullptr;
    // Polls the system builder before a recall; bounded by RECALL_BUILDER_WAIT_MS.
    QTimer* mRecallWaitTimer = nullptr;
    QElapsedTimer mRecallWaitClock;
    cQtSignalSlotSwitchDriver* mHomeSwitchDriver = nullptr;
    bool mHomeSwitchLinkPending = false;
    cQtSignalSlotSwitchDriver* mSurfaceLockSwitchDriver = nullptr;
    // Top-level, so they cover an external display as well.
    QLabel* mVgaSplashLabel = nullptr;
    QLabel* mExternalSplashLabel = nullptr;
    QTimer* mHotPlugTimer = nullptr;
    int mExternalAppType = 0;
    bool mAutoUpdateTestScheduled = false;
    bool mAutoUpdateSurfaceFailureScheduled = false;

    // Guarded: a holder may go with its handler while still recorded.
    std::array<QPointer<cFormHolder>, NUMBER_OF_FORM_POSITIONS> mFormPositions;
    QMap<int, bool> mFullScreenMap;
    eTFTSwitchStates mCurrentTFTState = TFT_PROCESSING;
    eTFTSwitchStates mPendingTFTState = TFT_PROCESSING;
    bool mTFTStatePending = false;
    bool mScreenTransitionsDisabled = false;
    bool mFrozen = false;
    bool mRecallInProgress = false;
    bool mSurfaceLocked = false;
    cChannel* mSelectedChannel = nullptr;
    cChannel* mRequestedChannel = nullptr;

    cProcessingMenuHandler* mProcessingMenuHandler = nullptr;
    cHomeMenuHandler* mHomeMenuHandler = nullptr;
    cMeteringMenuHandler* mMeteringMenuHandler = nullptr;
    cFXMenuHandler* mFXMenuHandler = nullptr;
    cOutputsMenuHandler* mOutputsMenuHandler = nullptr;
    cScenesMenuHandler* mScenesMenuHandler = nullptr;
    cGangingMenuHandler* mGangingMenuHandler = nullptr;
    cMixrackSetupMenuHandler* mMixrackSetupMenuHandler = nullptr;
    cSurfaceSetupMenuHandler* mSurfaceSetupMenuHandler = nullptr;
    cUtilitySetupMenuHandler* mUtilitySetupMenuHandler = nullptr;
    cRoutingMenuHandler* mRoutingMenuHandler = nullptr;
    cRTAMenuHandler* mRTA1MenuHandler = nullptr;
    cRTAMenuHandler* mRTA2MenuHandler = nullptr;
    cWestMenuHandler* mWestMenuHandler = nullptr;
    cEastMenuHandler* mEastMenuHandler = nullptr;
    cSouthMenuHandler* mSouthMenuHandler = nullptr;
    cSurfaceLockMenuHandler* mSurfaceLockMenuHandler = nullptr;
    cLoginMenuHandler* mLoginMenuHandler = nullptr;
    cEventLogForm* mEventLogForm = nullptr;
    cFormHolder* mNorthWestHolder = nullptr;
    cFormHolder* mNorthEastHolder = nullptr;
    cTFTSwitchRotaryManager* mTFTSwitchRotaryManager = nullptr;
    cTFTSoftRotaryManager* mTFTSoftRotaryManager = nullptr;
    cScreenStateNetObject* mScreenStateNetObject = nullptr;
    cTalkbackAssignmentForm* mTalkbackAssignmentForm = nullptr;
    cUITalkbackNetObject* mTalkbackNetObject = nullptr;
    cSceneConfirmationPopupsForm* mSceneConfirmationPopupsForm = nullptr;
    cNotificationWidget* mNotificationWidget = nullptr;
    cVirtualSoundCheckNotification* mVirtualSoundCheckNotification = nullptr;
    cSoloInPlaceNotification* mSoloInPlaceNotification = nullptr;
    cGainShareNotification* mGainShareNotification = nullptr;

    // ---- Help and bookmarks ------------------------------------------------
    // Help describes the main and south forms down their help-linked children
    // and follows the surface's help key. A soft key's bookmark leads to a
    // page and its tabs, optionally with a channel; the dialog offers the
    // places of the shown page, goes to a bookmark and follows whether its
    // page is still shown, so that the key's indication can follow.
public:
    // What the soft control manager keeps of the bookmark last gone to.
    struct sBookmarkReturnPathInfo
    {
        QString mBookmarkPath;
        sChannelStripKey mBookmarkChannel;
        QString mReturnPath;
        sChannelStripKey mReturnChannel;
        bool mWithSelection = false;
        int mSoftKey = -1;
        bool mTracking = false;
        bool mArrived = false;
        // Soft key whose page indication goes off at the next update.
        int mPendingDeactivation = -1;
        int mUpdateCount = 0;
        bool mSelectionMatched = false;
        bool mPathMatched = false;
    };
    // Updates after which a bookmark counts as arrived even without a match.
    static constexpr int BOOKMARK_ARRIVAL_UPDATES = 3;

    // The help tags of the object and of every help-linked object below it.
    static QStringList BuildHelpPath(cHelpLinkedObject* Object);
    cHelpViewer* GetHelpViewer() const;
    cQtSignalSlotSwitchDriver* GetHelpSwitchDriver() const { return mHelpSwitchDriver; }
    // Links once.
    void LinkHelpSwitchDriver();
    void PushOverrideHelpTag(const QString& Tag);
    void PushOverrideHelpTagGroup(const QStringList& Group);
    void PopOverrideHelpTagGroup();
    void SetCurrentOverrideHelpTagGroup(const QStringList& Group);
    Q_INVOKABLE void HardwareHelpSwitchPressed(bool On);
    Q_INVOKABLE void TurnHelpSwitchOff();

    // The shown page's places, their paths prefixed with the page's name.
    QList<sBookmarkCandidate> GetBookmarkCandidates();
    bool GoToBookmark(QString Path, sChannelStripKey Channel);
    bool CanGoToBookmark(QString Path, sChannelStripKey Channel);
    QString GetCurrentTabPath();
    void SetBookmarkReturnPathInfo(QString BookmarkPath, sChannelStripKey BookmarkChannel, QString ReturnPath,
                                   sChannelStripKey ReturnChannel, bool WithSelection, int SoftKey, bool Tracking,
                                   bool Arrived);
    const sBookmarkReturnPathInfo& GetBookmarkReturnPathInfo() const { return mBookmarkInfo; }
    void SetPendingBookmarkDeactivation(int SoftKey) { mBookmarkInfo.mPendingDeactivation = SoftKey; }
    // A bookmarked page also matches the pages within it.
    static bool CheckIfBookmarkPathsMatch(QString BookmarkPath, QString CurrentPath);
    // The candidates shown now.
    QList<cBookMarkWidget*> GetBookmarkWidgets() const;
    Q_INVOKABLE void UpdateBookmarkStatus();
    Q_INVOKABLE void UpdateBookmarkStatusForPathChange();
    Q_INVOKABLE void UpdateBookmarkStatusForSelChange();

public slots:
    void UpdateHelpPath();
    void HideHelp();
    // Receiver gets the pressed place; true when at least one is shown.
    bool ShowBookmarkCandidates(cUISoftControlManager* Receiver, bool& RejectedAsNoSel);
    void CancelBookmarkCandidates();
    void ManualUpdateForBookmarkPathStatus();
    void ManualUpdateForBookmarkSelStatus();

signals:
    void BookmarkPageActiveStateChanged(UWORD SoftKeyIndex, bool Active);
    void BookmarkablePageChanged();

private:
    // With the dialog, and again after the unconnected screens cleared it.
    void CreateHelpViewer();
    void CreateHelp();
    void DeleteHelp();
    // Once the menu handlers exist.
    void ConnectHelpAndBookmarkUpdates();
    void DeleteBookmarkWidgets();
    // False when there is no path to give, which turns the help key off.
    bool ApplyHelpPath();
    // A surface that could not be joined may still have its help key.
    void LinkHelpSwitchOnConnectionFailure(eTouchScreenConnectionFailedSubTypes SubType);
    QString GetScreenHelpName() const;
    // The state named by the path's first segment, or -1; Rest takes the others.
    static int FindBookmarkState(const QString& Path, QString& Rest);
    sChannelStripKey GetCurrentBookmarkChannel() const;
    bool SelectBookmarkChannel(sChannelStripKey Channel);

    // Guarded: clearing the dialog for the unconnected screens deletes its children.
    QPointer<cHelpViewer> mHelpViewer;
    cQtSignalSlotSwitchDriver* mHelpSwitchDriver = nullptr;
    bool mHelpSwitchLinkPending = true;
    QList<QPointer<cBookMarkWidget>> mBookmarkWidgets;
    sBookmarkReturnPathInfo mBookmarkInfo;

    // Notification popups: made with the user interface, on the global layer.
public:
    cNotificationPopupManager* GetNotificationPopupManager() const { return mNotificationPopupManager; }

private:
    void CreateNotificationPopupManager();
    void DeleteNotificationPopupManager();

    cNotificationPopupManager* mNotificationPopupManager = nullptr;
};
