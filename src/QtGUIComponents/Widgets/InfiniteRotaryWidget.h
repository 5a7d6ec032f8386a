#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TVNet/Core/TVNetTypes.h"

#include <QList>
#include <QMutex>
#include <QPixmap>
#include <atomic>

class cDeltaChangeListener;
struct sAffinePotImages;

// An endless knob: no stops and no value, only signed steps. Its pointer
// turns by the image set's step per delta and wraps at 360 degrees; every
// delta, from the mouse or an encoder, goes to the registered listeners.
class cInfiniteRotaryWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cInfiniteRotaryWidget(ULONG ControlFlags = 0, QWidget* parent = nullptr);
    cInfiniteRotaryWidget(sAffinePotImages* Images, ULONG ControlFlags, bool FixSize, QWidget* parent = nullptr);

    void Init(sAffinePotImages* Images, bool FixSize);
    void MakeRigid(int Width, int Height);
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(15, 15); }

    int GetAngle() const { return mAngle.load(); }
    // The last delta a mouse move made; reading it clears it.
    SWORD GetDeltaValue();
    // Any thread: the encoder's driver calls it on the dispatcher thread.
    void ApplyDelta(short Delta);

    void ListenToDeltaChanges(cDeltaChangeListener* Listener);
    void StopListeningToDeltaChanges(cDeltaChangeListener* Listener);

    void SetMouseControlSuspended(bool Suspended) { mMouseControlSuspended = Suspended; }
    bool IsControlConnected() const { return mConnected; }
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection() { emit DisconnectionRequested(); }
    void SetExternalControlSuspended(bool Suspended);

signals:
    void RequestPixmapUpdate();
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void CreateRotary();

private:
    void UpdateRadius();
    void CreateRotaryFromImages();
    void CalculateRotatedRotary();
    bool CanRequestConnection() const { return mExternalControlAllowed && !mExternalControlSuspended; }

    sAffinePotImages* mImages = nullptr;
    QPixmap mOffLayer;
    QPixmap mOnLayer;
    QPixmap mDisabledLayer;
    bool mHasLayers = false;
    std::atomic<int> mAngle{0};
    SWORD mPendingDelta = 0;
    QPixmap mKnob;
    std::atomic<bool> mRotatedKnobValid{false};
    QPixmap mRotatedKnob;
    QList<cDeltaChangeListener*> mListeners;
    QMutex mListenerMutex;
    bool mMouseDragActive = false;
    bool mConnected = false;
    bool mExternalControlSuspended = false;
    bool mMouseControlSuspended = false;
    bool mExternalControlAllowed;
    QPoint mLastMousePoint;
    QPoint mSavedCursorPosition;
    float mRadius = 0.0f;
    float mDiameter = 0.0f;
    float mHorizontalInset = 0.0f;
    float mVerticalInset = 0.0f;
};
