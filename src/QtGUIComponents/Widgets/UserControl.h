#pragma once

#include "QZTCommon/UserControlInterface.h"
#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <atomic>

class cTextDisplay;
class QGraphicsDropShadowEffect;

// A touch control that shows and changes one value and can take the external
// controller. Drivers on the dispatcher thread read and write its position
// while the GUI thread paints, so the position is atomic.
class cUserControl : public cSingleTouchWidget, public cUserControlInterface
{
    Q_OBJECT
    Q_PROPERTY(int Position READ CurrentPos WRITE SetCurrentIntPosSquish)
    Q_PROPERTY(bool ControlConnected READ IsControlConnected)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    // Stored as an int: a type from elsewhere that names none of these stays
    // a value the wrappers can refuse.
    enum eContinuousControllerType : int
    {
        DELTA = 0,
        ABSOLUTE = 1,
        NON_LINEAR = 2,
        DELAYED_DELTA = 3
    };

    explicit cUserControl(ULONG CreationFlags = 0, QWidget* parent = nullptr);
    ~cUserControl() override;

    void setObjectName(const QString& Name) override { cSquishableWidget::setObjectName(Name); }

    virtual void SetCurrentPos(float Position) = 0;
    virtual void UpdateToPos(float Position) = 0;
    virtual void SetBypassed(bool Bypassed);
    virtual cTextDisplay* GetTextDisplay();
    virtual void VisualUpdate();

    QObject* GetUserControlObject() override { return this; }
    bool IsControlConnected() const override { return mConnected; }
    ULONG GetCreationFlags() const override { return mCreationFlags; }
    void SetMouseControlSuspended(bool Suspended) override { mMouseControlSuspended = Suspended; }
    bool IsMouseControlSuspended() const { return mMouseControlSuspended; }

    float GetPosition() const { return mCurrentPosition.load(); }
    int CurrentPos() const { return int(GetPosition() * 255 + 0.5f); }
    // The automation tool's way to move the control, in steps of 1/255.
    void SetCurrentIntPosSquish(int Position);

    // Redirected presses are not taken by the toolkit's controls.
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }

    bool IsDragging() const { return mDragging; }
    bool IsDisplayedAsConnected() const { return mDisplayedAsConnected; }
    bool IsBypassed() const { return mBypassed; }
    bool IsExternalControlAllowed() const { return mExternalControlAllowed; }
    bool IsHighlightWhileTouched() const { return mHighlightWhileTouched; }
    bool IsExternalControlSuspended() const { return mExternalControlSuspended; }
    bool IsMouseControlForced() const { return mMouseControlForced; }
    bool IsExternalControlEffectEnabled() const { return mExternalControlEffectEnabled; }
    eContinuousControllerType GetContinuousControllerType() const { return mContinuousControllerType; }
    QGraphicsDropShadowEffect* GetShadowEffect() const { return mShadowEffect; }

    void SetDontToggleConnection(bool DontToggle) { mDontToggleConnection = DontToggle; }
    void SetMouseControlForced(bool Forced) { mMouseControlForced = Forced; }
    void SetContinuousControllerType(eContinuousControllerType Type) { mContinuousControllerType = Type; }
    void SetExternalControlSuspended(bool Suspended);
    void EnableExternalControlEffect(bool Enabled);
    void SetOpaque();
    void ThreadSafeShow() { emit RequestShow(); }
    void ThreadSafeHide() { emit RequestHide(); }
    void SignalDeletion() { emit AboutToBeDeleted(); }

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void DisplayAsConnected(bool Active);
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void DraggingChanged(bool Dragging);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void SetDisplayAsConnectedToExternalControl(bool Connected);
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();
    void Repaint();

protected:
    void StorePosition(float Position) { mCurrentPosition.store(Position); }
    // Subclasses' gestures share these steps.
    bool StartDragging();
    void StopDragging();
    bool CanToggleConnection() const;
    static bool DisplayAsConnectedEnabled();

    // Control held while dragging moves every kind of control by this fraction of the plain drag.
    static constexpr float FINE_ADJUSTMENT = 0.125f;

private:
    ULONG mCreationFlags;
    std::atomic<float> mCurrentPosition{0.0f};
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    // Read by drivers on the dispatcher thread as the touched flag.
    std::atomic<bool> mDragging{false};
    bool mConnected = false;
    bool mDisplayedAsConnected = false;
    bool mExternalControlSuspended = false;
    bool mDontToggleConnection = false;
    bool mMouseControlSuspended = false;
    bool mMouseControlForced = false;
    bool mBypassed = false;
    bool mExternalControlAllowed;
    bool mHighlightWhileTouched;
    eContinuousControllerType mContinuousControllerType = ABSOLUTE;
    bool mExternalControlEffectEnabled = false;
    QGraphicsDropShadowEffect* mShadowEffect = nullptr;
};
