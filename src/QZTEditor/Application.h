#pragma once

#include "QZTCommon/ApplicationBase.h"
#include "QZTCommon/ApplicationReridodoInterface.h"
#include "QZTCommon/ApplicationSurfaceInterface.h"
#include "QZTCommon/FileLocations.h"
#include "QZTCommon/SurfaceIdentificationParent.h"
#include "QZTCommon/TouchScreenConnectionFailedSubTypes.h"
#include "QZTCommon/Users/UserPermissions.h"
#include "TouchScreen/Core/ControlData.h"
#include "TouchScreen/Core/TouchScreenApplicationInterface.h"

#include <QAbstractSocket>
#include <QMutex>
#include <string>

class QWidget;
class cKRBox;
class cQQuickWidgetWithOwnContext;
class cRemoteConnectionManager;
class cTVNetTCPServer;
class cUnitUpdatePageBackend;
class cUSBHotPlugFileManager;
class cUserInterfaceDialog;

// What the touch screen shows.
enum eTouchScreenApplicationState : int
{
    TSAS_INITIALISING = 0,
    TSAS_SAFE_SHUTDOWN = 7
};

// The editor's application object, made and destroyed by every pass of the
// launcher's restart loop. Starting it builds the whole in-process system
// (rack and surface roots, discovery, the object network's threads and
// server, the touch screen and the main QML view); destroying it takes all of
// that down in a fixed order.
// Not finished: of the connection and application-state machines only the
// safe shutdown is handled, and the touch screen is always embedded in the
// main window; the discovery reports, lost connections and initial enquiry
// come with the state machines.
class cApplication : public cApplicationBase,
                     public cApplicationReridodoInterface,
                     public cApplicationSurfaceInterface,
                     public cSurfaceIdentificationParent,
                     public cTouchScreenApplicationInterface
{
    Q_OBJECT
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
    static constexpr float REFERENCE_SCREEN_HEIGHT = 844.0f;
    static constexpr float SMALLEST_SCALING_FACTOR = 0.5f;
    // The single-precision value 1379/2048.
    static constexpr float DEFAULT_HEIGHT_SHARE = 0.67333984375f;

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

    cSurface* GetSurface() override { return mSurface; }
    cKRBox* GetReridOdo() const { return mKRBox; }
    cUserInterfaceDialog* GetPrimaryUserInterfaceDialog() const { return mUserInterfaceDialog; }
    cUserInterfaceDialog* GetSecondaryUserInterfaceDialog() const { return GetPrimaryUserInterfaceDialog(); }
    // The editor has no external screen.
    cUserInterfaceDialog* GetExternalUserInterfaceDialog() const { return nullptr; }
    cQQuickWidgetWithOwnContext* GetMainQmlWidget() const { return mMainQmlWidget; }
    cTVNetTCPServer* GetTCPServer() const { return mTCPServer; }
    cRemoteConnectionManager* GetRemoteConnectionManager() const { return mRemoteConnectionManager; }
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
    // Not finished: the touch-screen watch comes with the touch-screen shell.
    void RearmTouchScreenWatch() override {}

    QString GetTargetSurfaceHostName() const override;
    void SetTargetSurfaceHostName(const char* name) override;

    Q_INVOKABLE void openHelpManual();
    Q_INVOKABLE void openAboutDialog();

signals:
    void SetSurfaceApplicationState(eSurfaceApplicationState state,
                                    eSurfaceConnectionFailedSubTypes subType = SCFST_NONE);
    void SetTouchscreenApplicationState(eTouchScreenApplicationState state,
                                        eTouchScreenConnectionFailedSubTypes subType = TSCFST_INVALID_STATE);
    void widthScalingFactorChanged();
    void heightScalingFactorChanged();
    void windowedTouchScreenChanged();
    void windowedTouchScreenSizeChanged();
    void UserInterfaceDialogChanged();
    void SurfacePAFLNumberChangedSignal(UBYTE number);

protected slots:
    void SurfaceApplicationStateSlot(eSurfaceApplicationState state, eSurfaceConnectionFailedSubTypes subType);
    void TouchscreenApplicationStateSlot(eTouchScreenApplicationState state,
                                         eTouchScreenConnectionFailedSubTypes subType);

private slots:
    // Not finished: lost connections are handled with the state machines.
    void LostComms(UWORD connectionId, std::string hostName);
    void ConnectionDisconnected(UWORD connectionId, std::string hostName, bool errorOccurred,
                                QAbstractSocket::SocketError error);
    void CloseApplication();
    void SetTopLevelFocus();

private:
    void CreateTouchScreen();
    void CreateMainQmlWidget();

    cTVNetTCPServer* mTCPServer = nullptr;
    eSurfaceApplicationState mSurfaceApplicationState = SAS_INITIALISING;
    eTouchScreenApplicationState mTouchscreenApplicationState = TSAS_INITIALISING;
    bool mShutDownQuitsApplication = false;
    char mSurfaceHostName[SURFACE_HOST_NAME_LENGTH + 1] = {};
    cFileLocations::eAppType mAppType;
    cKRBox* mKRBox = nullptr;
    cSurface* mSurface = nullptr;
    QWidget* mMainWindow = nullptr;
    cQQuickWidgetWithOwnContext* mMainQmlWidget = nullptr;
    cUserInterfaceDialog* mUserInterfaceDialog = nullptr;
    cUSBHotPlugFileManager* mUSBHotPlugFileManager = nullptr;
    cRemoteConnectionManager* mRemoteConnectionManager = nullptr;
    cUnitUpdatePageBackend* mUnitUpdatePageBackend = nullptr;
    float mWidthScalingFactor = 1.0f;
    float mHeightScalingFactor = 1.0f;
    bool mWindowedTouchScreen = false;
    float mWindowedTouchScreenSize = 0.0f;
    // The touch-screen dialog's shared record; it outlives the dialog.
    cControlData::cControlDataInternal mControlDataInternal{nullptr, 2, UNIFIED_SCREEN, nullptr};
};
