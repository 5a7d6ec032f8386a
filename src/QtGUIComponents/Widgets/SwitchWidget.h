#pragma once

#include "QtGUIComponents/Widgets/FontStyle.h"
#include "QtGUIComponents/Widgets/SwitchControlWidget.h"

#include <QColor>
#include <QString>

class cSwitchImages;
class cTextDisplay;
class QTimer;

// A touch switch of a few discrete states: latching, momentary, radio, acting
// on press or release, optionally advancing only after a held press. It shows
// a label per state and either the images of a named style or a button
// painted in code.
class cSwitchWidget : public cSwitchControlWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
    Q_PROPERTY(QString LabelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(uint State READ GetStateProperty WRITE SetStateProperty)
    Q_PROPERTY(bool OnOff READ GetIsOn)

public:
    explicit cSwitchWidget(QWidget* parent = nullptr);
    ~cSwitchWidget() override;

    void BeginGesture(QPoint Point) override;
    void UpdateGesture(QPoint Point) override;
    void EndGesture(QPoint Point) override;
    virtual void StateChanged();

    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }

    UBYTE NextState() const;
    void SetDisplayState();
    UBYTE GetDisplayState() const { return mDisplayState; }
    bool GetIsOn() const { return mCurrentState != 0; }
    uint GetStateProperty() const { return mCurrentState; }
    void SetStateProperty(uint State) { SetState(static_cast<UBYTE>(State & 0xFF)); }
    UWORD GetNumberOfStates() const { return mNumberOfStates; }
    // Refuses 0 as well as more than a byte can count: the next state is
    // taken modulo this number.
    void SetNumberOfStates(UWORD NumberOfStates);
    void SetInverted(bool Inverted);

    void SetMomentary(bool Momentary) { mMomentary = Momentary; }
    void SetPressActivated(bool PressActivated) { mPressActivated = PressActivated; }
    bool IsPressActivated() const { return mPressActivated; }
    void SetRadioSwitch(bool RadioSwitch) { mRadioSwitch = RadioSwitch; }
    void SetMouseControlSuspended(bool Suspended) { mMouseControlSuspended = Suspended; }
    void SetTransparent(bool Transparent) { mTransparent = Transparent; }
    void SetPressAndHoldMode(bool On);
    bool StartPressAndHold();
    void StopPressAndHold();
    bool IsPressed() const { return mPressed; }

    void SetStyle(QString Style, bool LabelShift);
    const QString& GetStyle() const { return mStyleName; }
    void CreateSwitchImages();
    void ResizeSwitchImages();
    // The caller keeps the set; a null set is refused.
    void SetSwitchImages(cSwitchImages* Images);
    cSwitchImages* GetSwitchImages() const { return mSwitchImages; }
    void SetManualOnColour(QColor Colour);
    void SetOffsets(int Horizontal, int Vertical);
    void SetOffsets(int Top, int Right, int Bottom, int Left);
    void SetRotateVirticaly(bool Rotate);

    void SetFonts(const sFontStyle& Off, const sFontStyle& On, const sFontStyle& Disabled);
    void SetFonts(const sFontStyle& Off, const sFontStyle& On);
    void SetLabelText(QString Off, QString On);
    QString GetLabelText() const;
    void UpdateLabel();
    void SetAlignment(QFlags<Qt::AlignmentFlag> Alignment);
    void SetLabelXOffset(int Offset);
    cTextDisplay* GetLabelDisplay() const { return mLabelDisplay; }
    const sFontStyle& GetOnFont() const { return mOnStyle; }

    QSize sizeHint() const override;

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public slots:
    void SetState(UBYTE State) override;
    void SetLabelText(QString Label);

private slots:
    void StateChangeReceived();
    void PressAndHoldTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool IsNear(QPoint Point) const;
    const sFontStyle& GetCurrentFontStyle() const;
    QRect GetLabelGeometry() const;
    void PaintManualButton(QPainter& Painter);

    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    UBYTE mDisplayState = 0;
    UWORD mNumberOfStates = 2;
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMouseControlSuspended = false;
    bool mInverted = false;
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mPressAndHold = false;
    QTimer* mPressAndHoldTimer = nullptr;
    QString mStyleName;
    cSwitchImages* mSwitchImages = nullptr;
    bool mImagesPending = false;
    int mTopOffset = 0;
    int mRightOffset = 0;
    int mBottomOffset = 0;
    int mLeftOffset = 0;
    int mLabelXOffset = 2;
    cTextDisplay* mLabelDisplay = nullptr;
    QString mOffLabelText;
    QString mOnLabelText;
    sFontStyle mOffStyle;
    sFontStyle mOnStyle;
    sFontStyle mDisabledStyle;
    bool mLabelShift = false;
    QColor mManualOnColour{0, 255, 0};
    bool mRotateVertically = false;
    bool mTransparent = false;
};
