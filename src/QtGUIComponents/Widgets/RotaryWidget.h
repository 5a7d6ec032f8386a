#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QPointF>

#include <atomic>
#include <memory>

struct sAffinePotImages;
class QRadialGradient;

// The touch screen's knob: its pointer turns through a fixed arc as the
// position goes from 0 to 1. Drawn from a colour (a shaded disc with a pointer
// line) or from an image set whose pointer image is rotated.
class cRotaryWidget : public cUserControl
{
    Q_OBJECT

public:
    enum eRotaryStyle : int
    {
        ROTARY_STYLE_NO_ARC = 0,
        ROTARY_STYLE_ARC_FROM_START = 1,
        ROTARY_STYLE_ARC_FROM_TOP = 2
    };

    enum eStandardRotarySizes : int
    {
        ROTARY_SIZE_80 = 0,
        ROTARY_SIZE_56 = 1,
        ROTARY_SIZE_40 = 2,
        ROTARY_SIZE_35 = 3,
        ROTARY_SIZE_20 = 4
    };

    explicit cRotaryWidget(ULONG ControlFlags = 0, QWidget* parent = nullptr);
    ~cRotaryWidget() override;

    void BeginGesture(QPoint Point) override;
    void UpdateGesture(QPoint Point) override;
    void EndGesture(QPoint Point) override;
    void SetCurrentPos(float Position) override;
    // Any thread: drivers follow the network from the dispatcher thread.
    void UpdateToPos(float Position) override;

    // The set is not owned and must outlive the rotary.
    void SetAffinePotImages(sAffinePotImages* Images, bool FixSize);
    void SetColour(QColor Colour);
    void SetZeroPointColour(QColor Colour);
    void SetBackground(QColor Colour);
    void SetIndicatorStyle(eRotaryStyle Style);
    void SetZeroPoint(float Position);
    void SetRadialInset(float Inset);
    void SetStandardSize(eStandardRotarySizes Size);
    void MakeRigid(int Width, int Height);
    void UpdateRadius();
    void UpdateZeroLocation();

    int GetAngle() const { return mCurrentAngle.load(); }
    int GetStartAngle() const { return mStartAngle; }
    int GetEndAngle() const { return mEndAngle; }
    int GetZeroPointAngle() const { return mZeroPointAngle; }
    QPointF GetZeroPointInner() const { return mZeroInner; }
    QPointF GetZeroPointOuter() const { return mZeroOuter; }
    bool IsArcShown() const { return mArcShown; }
    int GetArcStart() const { return mArcStart; }
    int GetArcReference() const { return mArcReference; }
    bool IsRotatedKnobValid() const { return mRotatedKnobValid.load(); }
    float GetRadius() const { return mRadius; }

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return QSize(15, 15); }

signals:
    void RequestPixmapUpdate();
    void Pressed();

protected:
    virtual void CreateRotaryFromImages();
    virtual void CalculateRotatedRotary();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // The angle of a position, on the current travel.
    int AngleForPosition(float Position) const;
    void InvalidateRotatedKnob() { mRotatedKnobValid.store(false); }
    const sAffinePotImages* GetImages() const { return mImages; }
    float GetDiameter() const { return mDiameter; }
    QRect KnobRectangle() const;

    // The three layers, rendered at widget size, that painting uses.
    QPixmap mOffLayer;
    QPixmap mOnLayer;
    QPixmap mDisabledLayer;
    bool mHasLayers = false;

private slots:
    void CreateRotary();

private:
    void CreateRotaryFromColour();
    void PaintImageRotary(QPainter& Painter);
    void PaintColourRotary(QPainter& Painter);
    void PaintArc(QPainter& Painter);
    void ComputeZeroLine();

    QPoint mLastGesturePoint;
    QPoint mSavedCursorPosition;
    float mDiameter = 0.0f;
    float mRadius = 0.0f;
    std::atomic<int> mCurrentAngle{45};
    int mStartAngle = 45;
    int mEndAngle = 315;
    int mRange = 270;
    UBYTE mStep = 2;
    UWORD mSteps = 135;
    std::atomic<bool> mRotatedKnobValid{false};
    sAffinePotImages* mImages = nullptr;
    int mZeroPointAngle = 0;
    QPointF mZeroInner;
    QPointF mZeroOuter;
    float mPointerLineWidth = 3.0f;
    QPixmap mKnob;
    QPixmap mRotatedKnob;
    std::unique_ptr<QRadialGradient> mShading;
    std::unique_ptr<QPainterPath> mOutlinePath;
    std::unique_ptr<QPainterPath> mInnerRingPath;
    QColor mMainColour{70, 70, 70, 190};
    QColor mZeroPointColour{255, 255, 255, 255};
    float mHorizontalInset = 0.0f;
    float mVerticalInset = 0.0f;
    bool mArcShown = false;
    int mArcStart = 0;
    int mArcReference = 0;
    float mRadialInset = 1.5f;
    QColor mBackgroundColour;
    bool mBackgroundSet = false;
};
