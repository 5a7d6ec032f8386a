#pragma once

#include "QZTCommon/ApplicationBase.h"
#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "QZTCommon/TouchScreenConnectionFailedSubTypes.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "QZTCommon/Users/UserProfile.h"
#include "TouchScreen/Core/ControlData.h"
#include "TouchScreen/Core/TouchScreenApplicationInterface.h"

#include <QAbstractSocket>
#include <QMutex>
#include <optional>
#include <string>

class QWidget;
class cAudioCoreRX;
class cDiscoveryObjectBase;
class cEditorMeteringRepeater;
class cHistogramManager;
class cKRBox;
class cMixRackSceneHeaderGetter;
class cQQuickWidgetWithOwnContext;
class cRemoteConnectionManager;
class cSurfaceQmlBackEnd;
class cTVNetTCPServer;
class cUnitUpdatePageBackend;
class cUSBHotPlugFileManager;
class cUserInterfaceDialog;

// What the touch screen shows.
enum eTouchScreenApplicationState : ULONG
{
    TSAS_INITIALISING = 0,
    TSAS_CONNECTING_TO_SURFACE = 1,
    TSAS_SURFACE_CONNECTED = 2,
    TSAS_CONNECTING_TO_RERIDODO = 3,
    TSAS_CONNECTED_OK = 4,
    TSAS_CONNECTION_FAILED = 5,
    TSAS_LOST_COMMS = 6,
    TSAS_SAFE_SHUTDOWN = 7
};

// The editor's application object, made and destroyed by every pass of the
// launcher's restart loop. Starting it builds the whole in-process system
// (rack and surface roots, discovery, the object network's threads and
// server, the touch screen and the main QML view); destroying it takes all of
// that down in a fixed order. The graphics factory's images are cached per
// size, so a new touch-screen size needs nothing of it.
class cApplication : public cApplicationBase,
                     public cApplicationReridodoInterface,
                     public cApplicationSurfaceInterface,
                     public cSurfaceIdentificationParent,
                     public cTouchScreenApplicationInterface
{
    Q_OBJECT
    Q_PROPERTY(QObject* surfaceQmlBackEnd READ GetSurfaceQmlBackEndObject NOTIFY surfaceQmlBackEndChanged)
    Q_PROPERTY(QObject* unitUpdatePageBackend READ GetUnitUpdatePageBackend CONSTANT)
    Q_PROPERTY(float widthScalingFactor READ GetWidthScalingFactor WRITE SetWidthScalingFactor NOTIFY
                   widthScalingFactorChanged)
    Q_PROPERTY(float heightScalingFactor READ GetHeightScalingFactor WRITE SetHeightScalingFactor NOTIFY
                   heightScalingFactorChanged)
    Q_PROPERTY(float maxButtonSizeMM READ GetMaxButtonSizeMM CONSTANT)
    Q_PROPERTY(bool windowedTouchScreen READ GetWindowedTouchScreen NOTIFY windowedTouchScreenChanged)
    Q_PROPERTY(float windowedTouchScreenSize READ GetWindowedTouchScreenSize NOTIFY windowedTouchScreenSizeChanged)
    Q_PROPERTY(QObject* remoteConnectionManager READ GetRemoteConnectionManagerObject CONSTANT)

public:
    static constexpr int SURFACE_HOST_NAME_LENGTH = 16;
    static constexpr int TOUCH_SCREEN_WIDTH = 1024;
    static constexpr int TOUCH_SCREEN_HEIGHT = 768;
    // Touch controls show themselves connected while a gesture moves them.
    static constexpr cControlData::ControlFlags TOUCH_SCREEN_CONTROL_FLAGS =
        cControlData::CONTROL_FLAG_SHOW_CONNECTED_DURING_GESTURE;
    static constexpr float REFERENCE_SCREEN_HEIGHT = 844.0f;
    static constexpr float SMALLEST_SCALING_FACTOR = 0.5f;
    // The single-precision value 1379/2048.
    static constexpr float DEFAULT_HEIGHT_SHARE = 0.67333984375f;
    // Each side panel of the windowed touch screen, per 1024 touch-screen pixels.
    static constexpr int SIDE_PANEL_WIDTH = 100;
    static constexpr int INCUBATION_POLL_MS = 50;

    static cApplication* Application;
    static QMutex SingletonMutex;

    static cApplication* Instance() { return Application; }
    static void CreateInstance();
    static void DeleteInstance();

    explicit cApplication(cFileLocations::eAppType appType);
    ~cApplication() override;

    void StartApplication(QWidget* mainWindow, cRemoteConnectionManager* remoteConnectionManager);
    void StopApplication();
    // Stops the object network's threads; with quit the event loop ends and
    // the launcher takes the application down.
    static void SafeShutDown(bool quit);
    void ShutDownRequested(bool quit) override;

    void CheckFirmwareVersionCompatibility();
    void LoadSurfaceHostName();
    void ReadSurfaceNameFromFile();
    void WriteSurfaceHostNameToFile();
    const char* GetSurfaceHostName() const { return mSurfaceHostName; }

    bool GetCurrentUserPermission(eUserPermissions permission) const;
    // A copy of the surface's logged-in user; none while nobody is.
    std::optional<cUserProfile> GetCurrentUserProfile() const;
    UWORD GetCurrentRoleID() const;

    void DisableScreenTransition(bool disable);
    QString GetCurrentApplicationStateDescription() const { return QStringLiteral("NYI"); }

    // The touch screen's scaling: its slider fraction mapped onto the range
    // from 0.5 to the screen height over 844 pixels.
    static float GetScreenScalingFactor();
    static float MapTouchScreenSizeFractionToScreenScaling(float fraction);
    static float MapScreenScalingToTouchScreenSizeFraction(float factor);
    // The primary screen's full height, not its available area.
    static int GetPrimaryScreenAvailableHeight();
    static float GetRequiredTouchScreenHeight();
    // The slider position a first start gets.
    static float GetDefaultTouchScreenSizeFraction();
    // Applies GetScreenScalingFactor to the global scaling and the font managers.
    static void SetScreenScalingFactor();

    // Whether a machine in the current state takes the request; an invalid
    // state is traced and refused.
    static bool IsSurfaceStateChangeAccepted(eSurfaceApplicationState current, eSurfaceApplicationState requested);
    static bool IsTouchscreenStateChangeAccepted(eTouchScreenApplicationState current,
                                                 eTouchScreenApplicationState requested);
    eSurfaceApplicationState GetSurfaceApplicationState() const { return mSurfaceApplicationState; }
    eTouchScreenApplicationState GetTouchscreenApplicationState() const { return mTouchscreenApplicationState; }
    eTouchScreenConnectionFailedSubTypes GetTouchscreenConnectionFailedSubType() const
    {
        return mTouchscreenConnectionFailedSubType;
    }
    bool IsSurfaceReportedLostComms() const;
    bool IsSurfaceConnectionLost() const;
    bool IsReridodoConnectionLost() const;

    void ConnectionFailed(eTouchScreenConnectionFailedSubTypes subType);
    void InitialEnquiryComplete();
    void DialogInitialEnquiryComplete();
    void ShowConnectionFailedScreen();
    void ShowLostCommsScreen();
    void HandleLostComms();

    void CreateTouchScreen();
    void RecreateTouchScreen(bool windowedChanged, bool scalingChanged);
    Q_INVOKABLE void setTouchscreenSettings(bool windowed, float size, bool resetting = false);
    Q_INVOKABLE void resetSizeSlider();
    QWidget* GetWindowedContainer() const { return mWindowedContainer; }
    QWidget* GetMainWindow() const { return mMainWindow; }
    cQQuickWidgetWithOwnContext* GetLeftPanel() const { return mLeftPanel; }
    cQQuickWidgetWithOwnContext* GetRightPanel() const { return mRightPanel; }

    cSurface* GetSurface() override { return mSurface; }
    cKRBox* GetReridOdo() const { return mKRBox; }
    cUserInterfaceDialog* GetPrimaryUserInterfaceDialog() const { return mUserInterfaceDialog; }
    cUserInterfaceDialog* GetSecondaryUserInterfaceDialog() const { return GetPrimaryUserInterfaceDialog(); }
    // The editor has no external screen.
    cUserInterfaceDialog* GetExternalUserInterfaceDialog() const { return nullptr; }
    cQQuickWidgetWithOwnContext* GetMainQmlWidget() const { return mMainQmlWidget; }
    cTVNetTCPServer* GetTCPServer() const { return mTCPServer; }
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
    cEditorMeteringRepeater* GetMeteringRepeater() const { return mMeteringRepeater; }
    cMixRackSceneHeaderGetter* GetSceneHeaderGetter() const { return mSceneHeaderGetter; }
    cHistogramManager* GetHistogramManager() const { return mHistogramManager; }
    cSurfaceQmlBackEnd* GetSurfaceQmlBackEnd() const { return mSurfaceQmlBackEnd; }
    QObject* GetSurfaceQmlBackEndObject() const;
    cUSBHotPlugFileManager* GetUSBHotPlugFileManager() const { return mUSBHotPlugFileManager; }
    QObject* GetUnitUpdatePageBackend() const;
    QObject* GetRemoteConnectionManagerObject() const;

    float GetWidthScalingFactor() const { return mWidthScalingFactor; }
    void SetWidthScalingFactor(float factor);
    float GetHeightScalingFactor() const { return mHeightScalingFactor; }
    void SetHeightScalingFactor(float factor);
    float GetMaxButtonSizeMM() const { return 15.0f; }
    bool GetWindowedTouchScreen() const { return mWindowedTouchScreen; }
    float GetWindowedTouchScreenSize() const { return mWindowedTouchScreenSize; }

    // The action-tick callback; the editor has nothing to do on it.
    void TickEvent() override {}

    void NewMixerConfiguration(bool loading, bool changed) override;
    void NewInputConfiguration() override;
    void ReridOdoInitialEnquiryComplete() override;
    void ReridOdoConnectionTimeout(cReridOdoDiscoveryObjectBase* discoveryObject) override;
    void ReridOdoVersionMissmatch(cReridOdoDiscoveryObjectBase* discoveryObject) override;
    void ReridOdoUnitTypeInvalid(cReridOdoDiscoveryObjectBase* discoveryObject) override;
    void SurfaceConnectionTimeout(cSurfaceDiscoveryObjectBase* discoveryObject) override;
    void SurfaceUnitTypeInvalid(cSurfaceDiscoveryObjectBase* discoveryObject) override;
    void SurfaceVersionMissmatch(cSurfaceDiscoveryObjectBase* discoveryObject) override;
    void SurfaceInitialEnquiryComplete() override;
    void SurfacesConnectionState(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType) override;
    void SurfacePAFLNumberChanged(UBYTE number) override;

    void QSnakeDeviceStatusChanging(cQSnakeStatusManager::eQSnakeLocation location,
                                    sQSnakeDeviceStatus& status) override;
    void QSnakeDeviceStatusChanged(cQSnakeStatusManager::eQSnakeLocation location,
                                   sQSnakeDeviceStatus& status) override;

    void ReridodoConnectionCancelRequested() override {}
    void SetSurfaceLock(bool locked) override;
    cQSnakeDeviceManager* GetSurfaceQSnakeDeviceManager() override;
    void RearmTouchScreenWatch() override;

    QString GetTargetSurfaceHostName() const override;
    bool IsLiveRackConnected() const override;
    bool IsLiveSurfaceConnected() const override;
    void SetTargetSurfaceHostName(const char* name) override;

    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();

    // The windowed touch screen's screen-select keys and set-up key, as the
    // surface's keys beside a touch screen.
    Q_INVOKABLE void pressScreenSelectKey(int state, bool pressed);
    Q_INVOKABLE void setTouchScreenSetupKey(bool active);

signals:
    void SetSurfaceApplicationState(eSurfaceApplicationState state,
                                    eSurfaceConnectionFailedSubTypes subType = SCFST_INVALID_STATE);
    void SetTouchscreenApplicationState(eTouchScreenApplicationState state,
                                        eTouchScreenConnectionFailedSubTypes subType = TSCFST_INVALID_STATE);
    void surfaceQmlBackEndChanged();
    void widthScalingFactorChanged();
    void heightScalingFactorChanged();
    void windowedTouchScreenChanged();
    void windowedTouchScreenSizeChanged();
    void UserInterfaceDialogChanged();
    void SurfacePAFLNumberChangedSignal(UBYTE number);
    // An external display is being connected, and has been.
    void VgaHotPlugStartSignal();
    void VgaHotPlugCompleteSignal();

protected slots:
    void SurfaceApplicationStateSlot(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType);
    void TouchscreenApplicationStateSlot(eTouchScreenApplicationState state,
                                         eTouchScreenConnectionFailedSubTypes subType);

private slots:
    // On the thread of the connection that noticed the loss.
    void LostComms(UWORD connectionId, std::string hostName);
    void ConnectionDisconnected(UWORD connectionId, std::string hostName, bool errorOccurred,
                                QAbstractSocket::SocketError error);
    void CloseApplication();
    void SetTopLevelFocus();
    void WaitForIncubation();
    void UpdateWindowedTouchScreenVisibility();

private:
    void SurfaceActionStateChange(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType);
    void TouchscreenActionStateChange(eTouchScreenApplicationState state, eTouchScreenConnectionFailedSubTypes subType);
    void RequestConnectionFailed(eSurfaceConnectionFailedSubTypes surfaceSubType,
                                 eTouchScreenConnectionFailedSubTypes touchscreenSubType);
    // Records the first loss of the surface's or the rack's connection and
    // moves both machines to lost comms; a repeated report is only traced.
    void RecordConnectionLoss(const char* report, UWORD connectionId, const std::string& hostName,
                              bool& surfaceRecorded, bool& reridodoRecorded, bool traceStoredHostName);
    void TakeSurfaceConnectionId(const cDiscoveryObjectBase* discoveryObject);
    void TakeReridodoConnectionId(const cDiscoveryObjectBase* discoveryObject);
    void LoadPanelDocuments();
    // The owner of an expander location's devices, or null when it is the
    // other unit's or does not exist.
    cAudioCoreRX* AudioCoreServing(cQSnakeStatusManager::eQSnakeLocation location) const;
    cSurface* SurfaceServing(cQSnakeStatusManager::eQSnakeLocation location) const;
    // Ties the dialog's keys and focus requests to the on-screen surface.
    void ConnectUserInterfaceDialog();
    void StoreWindowedContainerGeometry();
    void DeleteWindowedContainer();
    cQQuickWidgetWithOwnContext* PreparePanel(cQQuickWidgetWithOwnContext* panel, int width, int height);
    static void ApplyScalingFactor(float factor);
    void CreateMainQmlWidget();

    cMixRackSceneHeaderGetter* mSceneHeaderGetter = nullptr;
    cTVNetTCPServer* mTCPServer = nullptr;
    cHistogramManager* mHistogramManager = nullptr;
    eSurfaceApplicationState mSurfaceApplicationState = SAS_INITIALISING;
    eTouchScreenApplicationState mTouchscreenApplicationState = TSAS_INITIALISING;
    bool mShutDownQuitsApplication = false;
    eTouchScreenConnectionFailedSubTypes mTouchscreenConnectionFailedSubType = TSCFST_INVALID_STATE;
    // Guards the connection ids, the loss flags and the host names: discovery
    // reports write the ids on the dispatcher thread while losses are recorded
    // on the network connections' threads and shown on the GUI thread.
    mutable QMutex mConnectionMutex;
    UWORD mSurfaceConnectionId = INVALID_CONNECTION_ID;
    UWORD mReridodoConnectionId = INVALID_CONNECTION_ID;
    bool mSurfaceReportedLostComms = false;
    bool mSurfaceConnectionLost = false;
    bool mReridodoConnectionLost = false;
    bool mSurfaceDisconnectionHandled = false;
    bool mReridodoDisconnectionHandled = false;
    std::string mSurfaceLostCommsHostName;
    std::string mReridodoLostCommsHostName;
    cEditorMeteringRepeater* mMeteringRepeater = nullptr;
    char mSurfaceHostName[SURFACE_HOST_NAME_LENGTH + 1] = {};
    cFileLocations::eAppType mAppType;
    cKRBox* mKRBox = nullptr;
    cSurface* mSurface = nullptr;
    QWidget* mMainWindow = nullptr;
    cQQuickWidgetWithOwnContext* mMainQmlWidget = nullptr;
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
    QWidget* mWindowedContainer = nullptr;
    cQQuickWidgetWithOwnContext* mLeftPanel = nullptr;
    cQQuickWidgetWithOwnContext* mRightPanel = nullptr;
    bool mIncubationWaitRequested = false;
    bool mIncubationNotYetSeen = false;
    cUSBHotPlugFileManager* mUSBHotPlugFileManager = nullptr;
    cSurfaceQmlBackEnd* mSurfaceQmlBackEnd = nullptr;
    cRemoteConnectionManager* mRemoteConnectionManager = nullptr;
    cUnitUpdatePageBackend* mUnitUpdatePageBackend = nullptr;
    float mWidthScalingFactor = 1.0f;
    float mHeightScalingFactor = 1.0f;
    bool mWindowedTouchScreen = false;
    float mWindowedTouchScreenSize = 0.0f;
    // The touch-screen dialog's shared record; it outlives the dialog.
};
