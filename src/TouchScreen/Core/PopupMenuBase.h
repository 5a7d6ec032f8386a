#pragma once

#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "TouchScreen/Core/ControlData.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QAbstractAnimation;
class cFormBase;
class cListSelectionWidget;

// A panel that slides out of one edge of its parent (library popups and
// the like). It slides in 400 ms, dims a blocking layer's background while
// it does, and can turn round half-way. A subclass gives the content and puts
// the popup on a layer and takes it off.
class cPopupMenuBase : public QWidget, public cHelpLinkedObject, public cControlData
{
    Q_OBJECT

public:
    enum PulloutSide
    {
        PULLOUT_TOP = 0,
        PULLOUT_BOTTOM = 1,
        PULLOUT_RIGHT = 2,
        PULLOUT_LEFT = 3
    };
    static constexpr int ANIMATION_MS = 400;
    // The dimming of a blocking layer when the menu is fully open.
    static constexpr int OPEN_ALPHA = 170;

    cPopupMenuBase(const cControlData& ControlData, QWidget* parent, PulloutSide Side);
    cPopupMenuBase(cFormBase* Form, PulloutSide Side);
    ~cPopupMenuBase() override;

    // The content becomes the slider's; the popup is placed at its side of the parent, closed.
    void SetMenuContainer(QWidget* Content);
    QWidget* GetMenuContainer() const { return mMenuContainer; }
    QWidget* GetSlider() const { return mSlider; }
    PulloutSide GetPulloutSide() const { return mSide; }
    QPoint GetClosedPosition() const { return mClosedPosition; }

    void PrivateClose(bool Animate);
    void DoAddLayer();
    void AbortOpening();
    void AbortClosing();
    void AbortAnimation();
    // 0 when closed, 1 when open, by the slider's city-block distance from closed.
    float GetCurrentOpenFraction() const;
    void SetAnimate(bool Animate) { mAnimate = Animate; }
    void AddListSelectionWidget(cListSelectionWidget* Widget);
    void RemoveListSelectionWidget(cListSelectionWidget* Widget);

    bool IsOpening() const { return mOpening; }
    bool IsClosing() const { return mClosing; }
    bool IsOpen() const { return mOpen; }
    bool IsClosed() const { return mClosed; }

    Q_INVOKABLE void FinishedOpening();
    Q_INVOKABLE void FinishedClosing();
    Q_INVOKABLE void AnimationDeleted();

public slots:
    virtual void Open();
    virtual void Close();
    void ForceClose();
    void ToggleDisplayState();
    void ExternalCloseRequest(QPoint Point);

signals:
    void StoppedOpening();
    void StoppedClosing();
    void IsOpenHasChanged(bool IsOpen);
    void IsClosedHasChanged(bool IsClosed);

protected:
    virtual void AddToLayer() = 0;
    virtual void RemoveFromLayer() = 0;
    bool event(QEvent* Event) override;

    // Set by a subclass that puts the popup on its layer as a blocking
    // widget: the parent is then the layer's dimming widget.
    bool mBlocking = false;

private:
    void DisconnectExternalControl();
    // Slides the slider to Target and the parent's dimming to Alpha.
    void StartAnimation(QPoint Target, int Alpha, const char* FinishedMethod);

    QWidget* mMenuContainer = nullptr;
    bool mOpening = false;
    bool mClosing = false;
    bool mOpen = false;
    bool mClosed = true;
    QList<QPointer<cListSelectionWidget>> mListSelectionWidgets;
    QAbstractAnimation* mAnimation = nullptr;
    PulloutSide mSide;
    QPoint mClosedPosition;
    const QPoint mOpenPosition;
    QWidget* mSlider;
    bool mAnimate = true;
};
