#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <atomic>

class cFaderImageData;
class QTouchEvent;

// The vertical slider of the touch screen: position 1 at the top, 0 at the
// bottom. The knob follows the pointer's relative movement, and one touch
// point by its id.
class cFaderWidget : public cUserControl
{
    Q_OBJECT

public:
    explicit cFaderWidget(ULONG CreationFlags = 0, QWidget* parent = nullptr);
    ~cFaderWidget() override;

    void SetFaderImageData(cFaderImageData* ImageData);
    cFaderImageData* GetFaderImageData() const { return mImageData; }
    void SetFaderKnobHeight(int Height);
    int GetFaderKnobHeight() const { return mKnobHeight; }
    void ReScale();
    QRect GetFaderBounds() const;
    void SetShowFaderWhenDisabled(bool Show) { mShowFaderWhenDisabled = Show; }
    void RequestUpdate() { emit RequestPixmapUpdate(); }

    int GetTravel() const { return mTravel; }
    int GetKnobOffset() const { return mKnobOffset.load(); }
    bool IsKnobPressed() const { return mKnobPressed; }
    bool IsTouchTracking() const { return mTouchTracking; }

    void BeginGesture(QPoint Point) override;
    void UpdateGesture(QPoint Point) override;
    void EndGesture(QPoint) override {}
    void SetCurrentPos(float Position) override;
    // Any thread: drivers move the fader from the dispatcher thread.
    void UpdateToPos(float Position) override;
    void SetBypassed(bool Bypassed) override;

    bool event(QEvent* event) override;

signals:
    void RequestPixmapUpdate();

protected slots:
    void UpdatePixmaps();

protected:
    virtual bool touchEvent(QTouchEvent* event);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The end of a gesture; a mouse drag also puts the cursor back on the knob.
    void ReleaseKnob(bool RestoreCursor);
    int KnobTop() const { return mTravel - mKnobOffset.load(); }

    cFaderImageData* mImageData;
    QPoint mLastGesturePoint;
    QPoint mSavedCursorPosition;
    int mGrabOffset = 0;
    UBYTE mKnobHeight;
    int mTravel;
    bool mKnobPressed = false;
    bool mShowFaderWhenDisabled = false;
    std::atomic<int> mKnobOffset;
    bool mTouchTracking = false;
    int mTrackedTouchId = -2;
};
