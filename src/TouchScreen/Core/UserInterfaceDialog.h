#pragma once

#include "QZTCommon/TouchScreenConnectionFailedSubTypes.h"
#include "TouchScreen/Core/ControlData.h"

#include <QWidget>

#include <memory>

class cMouseRedirectingManager;
class cUnconnectedDisplayDriver;

// The touch screen's window. Until the touch screen is connected, and whenever
// a connection fails or breaks, it shows one unconnected screen.
// Not finished: only the unconnected screens and the power requests; the keys
// and focus requests behind its signals, the normal user interface, its screen
// positions, the help path and the surface's help switch come with the
// touch-screen shell.
class cUserInterfaceDialog : public QWidget, public cControlData
{
    Q_OBJECT

public:
    // Shows the connecting-to-surface screen at once.
    explicit cUserInterfaceDialog(const cControlData& ControlData, QWidget* parent = nullptr);
    ~cUserInterfaceDialog() override;

    // The dialog the widget is shown in, or null. Forms reach the dialog
    // through it, since the application object sits above them.
    static cUserInterfaceDialog* FindDialog(const QWidget* Widget);

    // Each replaces the unconnected display by a fresh one.
    void ShowCancelConnectionScreen();
    void ShowConnectingToSurfaceScreen();
    void ShowConnectingToMixRackScreen();
    void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes SubType);
    void ShowLostCommsScreen(bool SurfaceReportsLost, bool LostSurface, bool LostMixRack);

    cUnconnectedDisplayDriver* GetUnconnectedDisplayDriver() const { return mUnconnectedDisplayDriver; }

    // The system is connected and the working user interface may come up.
    void InitialEnquiryComplete();
    bool IsInitialEnquiryComplete() const { return mInitialEnquiryComplete; }

    // While disabled, screen changes are to be held back; detach also frees the
    // external controls. Not finished: no screen changes or external controls
    // exist yet, so only the flag is kept.
    void DisableScreenTransition(bool disable, bool detachExternalControls);
    bool AreScreenTransitionsDisabled() const { return mScreenTransitionsDisabled; }

    // Queued to the event loop; each returns at once.
    void ShutDown();
    void RestartApplication();
    void RestartSBC();

signals:
    void TabPressed();
    void BacktabPressed();
    void TopLevelFocusRequested();
    void RemoteConnectionStateChanging();

protected:
    // A press or release no control took goes to the nearest control within
    // a few pixels.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void PrivateShutDown();
    void PrivateRestartApplication();
    void PrivateRestartSBC();

private:
    cUnconnectedDisplayDriver* CreateUnconnectedDisplay();

    std::unique_ptr<cMouseRedirectingManager> mMouseRedirectingManager;
    cUnconnectedDisplayDriver* mUnconnectedDisplayDriver = nullptr;
    bool mInitialEnquiryComplete = false;
    bool mScreenTransitionsDisabled = false;
};
