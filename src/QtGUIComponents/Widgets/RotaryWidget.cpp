#include "QtGUIComponents/Widgets/RotaryWidget.h"

#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "TVNet/Core/Trace.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace
{
const QColor ARC_KNOB_FILL(70, 70, 70, 190);
const QColor CONNECTED_RING(255, 165, 0, 255);

void SetRenderHints(QPainter& Painter)
{
    Painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

QPixmap RenderLayer(const QImage& Image, QSize Size, const QRect& Knob)
{
    QPixmap layer(Size);
    layer.fill(Qt::transparent);
    if (!Image.isNull() && !Size.isEmpty())
    {
        QPainter painter(&layer);
        SetRenderHints(painter);
        painter.drawImage(QRectF(Knob), Image, QRectF(Image.rect()));
    }
    return layer;
}

void DrawLayer(QPainter& Painter, const QRect& Target, const QPixmap& Layer)
{
    if (!Layer.isNull())
    {
        Painter.drawPixmap(Target, Layer);
    }
}
} // namespace

cRotaryWidget::cRotaryWidget(ULONG ControlFlags, QWidget* parent) : cUserControl(ControlFlags, parent)
{
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    cDrawingUtility::Update(this);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    UpdateRadius();
    connect(this, &cRotaryWidget::RequestPixmapUpdate, this, &cRotaryWidget::CreateRotary);
    emit RequestPixmapUpdate();
}

cRotaryWidget::~cRotaryWidget()
{
    SignalDeletion();
}

void cRotaryWidget::CreateRotary()
{
    if (mImages != nullptr)
    {
        CreateRotaryFromImages();
    }
    else
    {
        CreateRotaryFromColour();
    }
}

QRect cRotaryWidget::KnobRectangle() const
{
    const int left = int(mHorizontalInset);
    const int top = int(mVerticalInset);
    return QRect(QPoint(left, top), QPoint(int(mHorizontalInset + std::trunc(width() - 2 * mHorizontalInset)) - 1,
                                           int(mVerticalInset + std::trunc(height() - 2 * mVerticalInset)) - 1));
}

void cRotaryWidget::UpdateRadius()
{
    mRadius = std::floor(0.4f * float(std::min(width(), height())));
    mDiameter = 2.0f * mRadius;
    mHorizontalInset = float(width() / 2) - mRadius;
    mVerticalInset = float(height() / 2) - mRadius;
    if (mZeroPointAngle != 0)
    {
        ComputeZeroLine();
        cDrawingUtility::Update(this);
    }
}

void cRotaryWidget::ComputeZeroLine()
{
    const double theta = double(mZeroPointAngle) / 360.0 * 2.0 * M_PI;
    const double halfWidth = width() * 0.5;
    const double halfHeight = height() * 0.5;
    mZeroInner = QPointF(std::cos(theta) * mRadius + halfWidth, std::sin(theta) * mRadius + halfHeight);
    mZeroOuter = QPointF(std::cos(theta) * halfWidth + halfWidth, std::sin(theta) * halfHeight + halfHeight);
}

void cRotaryWidget::UpdateZeroLocation()
{
    ComputeZeroLine();
    cDrawingUtility::Update(this);
}

int cRotaryWidget::AngleForPosition(float Position) const
{
    const int step = std::clamp(int(float(mSteps) * Position), 0, int(mSteps));
    return std::clamp(mStartAngle + int(mStep) * step, mStartAngle, mEndAngle);
}

void cRotaryWidget::SetCurrentPos(float Position)
{
    const float old = GetPosition();
    UpdateToPos(Position);
    if (GetPosition() != old)
    {
        emit PositionChanged(GetPosition());
    }
}

void cRotaryWidget::UpdateToPos(float Position)
{
    const float position = std::clamp(Position, 0.0f, 1.0f);
    StorePosition(position);
    mCurrentAngle.store(AngleForPosition(position));
    InvalidateRotatedKnob();
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetAffinePotImages(sAffinePotImages* Images, bool FixSize)
{
    if (Images == nullptr)
    {
        TRACE_ERROR("Null rotary images for %s", qPrintable(objectName()));
        return;
    }
    mImages = Images;
    mStep = UBYTE(Images->mStep & 0xFF);
    mSteps = Images->mSteps;
    mHorizontalInset = float(Images->mHorizontalMargin);
    mVerticalInset = float(Images->mVerticalMargin);
    mStartAngle = 0;
    mEndAngle = int(mSteps) * int(mStep);
    mRange = mEndAngle;
    if (FixSize)
    {
        setFixedSize(int(2 * Images->mHorizontalMargin + Images->mOff.width()),
                     int(2 * Images->mVerticalMargin + Images->mOff.height()));
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    emit RequestPixmapUpdate();
    UpdateToPos(GetPosition());
}

void cRotaryWidget::SetColour(QColor Colour)
{
    mMainColour = Colour;
    emit RequestPixmapUpdate();
}

void cRotaryWidget::SetZeroPointColour(QColor Colour)
{
    mZeroPointColour = Colour;
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetBackground(QColor Colour)
{
    mBackgroundColour = Colour;
    mBackgroundSet = true;
    if (Colour.alpha() == 255)
    {
        SetOpaque();
    }
    else
    {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetIndicatorStyle(eRotaryStyle Style)
{
    switch (Style)
    {
    case ROTARY_STYLE_ARC_FROM_START:
        mArcShown = true;
        mArcStart = 225;
        mArcReference = 0;
        break;
    case ROTARY_STYLE_ARC_FROM_TOP:
        mArcShown = true;
        mArcStart = 90;
        mArcReference = mRange / 2;
        break;
    default:
        mArcShown = false;
        break;
    }
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetZeroPoint(float Position)
{
    mZeroPointAngle = AngleForPosition(std::clamp(Position, 0.0f, 1.0f)) + (mImages != nullptr ? 135 : 90);
    ComputeZeroLine();
    cDrawingUtility::Update(this);
}

void cRotaryWidget::SetRadialInset(float Inset)
{
    if (Inset != mRadialInset)
    {
        mRadialInset = Inset;
        cDrawingUtility::Update(this);
    }
}

void cRotaryWidget::SetStandardSize(eStandardRotarySizes Size)
{
    static const int SIDES[] = {80, 56, 40, 35, 20};
    if (Size < 0 || Size >= int(std::size(SIDES)))
    {
        TRACE_ERROR("SetStandardSize unhandled Size: %d", Size);
        return;
    }
    MakeRigid(SIDES[Size], SIDES[Size]);
}

void cRotaryWidget::MakeRigid(int Width, int Height)
{
    setFixedSize(Width, Height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cRotaryWidget::CreateRotaryFromColour()
{
    const int side = int(mDiameter);
    mKnob = QPixmap(std::max(side, 1), std::max(side, 1));
    mKnob.fill(QColor(0, 0, 0, 0));
    {
        QPainter painter(&mKnob);
        SetRenderHints(painter);
        painter.setPen(QPen(QBrush(QColor(0, 0, 0, 255)), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(mArcShown ? ARC_KNOB_FILL : mMainColour);
        painter.drawEllipse(QRectF(0.5, 0.5, mDiameter - 1, mDiameter - 1));

        mPointerLineWidth = float(std::min(width(), height()) / 10);
        const int fullLength = int(std::trunc(2 * mRadius));
        const int end = mArcShown ? int(std::trunc(fullLength * 0.75)) : fullLength;
        const QLineF pointer(mRadius, mRadius, mRadius, end);
        painter.setPen(
            QPen(QBrush(QColor(0, 0, 0, 128)), mPointerLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(pointer);
        painter.setPen(QPen(QBrush(QColor(255, 255, 255, 255)), mPointerLineWidth / 2, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.drawLine(pointer);
    }

    mShading = std::make_unique<QRadialGradient>(QPointF(std::trunc(mRadius - 5), std::trunc(mRadius - 5)), mRadius);
    mShading->setColorAt(0.0, QColor(255, 255, 255, 150));
    mShading->setColorAt(0.1, QColor(255, 255, 255, 140));
    mShading->setColorAt(0.5, QColor(255, 255, 255, 100));
    mShading->setColorAt(0.75, QColor(255, 255, 255, 20));
    mShading->setColorAt(0.95, QColor(32, 32, 32, 90));
    mShading->setColorAt(1.0, QColor(32, 32, 32, 80));

    mOutlinePath = std::make_unique<QPainterPath>();
    mOutlinePath->addEllipse(QRectF(0, 0, mDiameter, mDiameter));
    mOutlinePath->translate(std::trunc(mHorizontalInset), std::trunc(mVerticalInset));
    mInnerRingPath = std::make_unique<QPainterPath>();
    mInnerRingPath->addEllipse(QRectF(mHorizontalInset + 2, mVerticalInset + 2, mDiameter - 4, mDiameter - 4));

    InvalidateRotatedKnob();
    cDrawingUtility::Update(this);
}

void cRotaryWidget::CreateRotaryFromImages()
{
    const QRect knob = KnobRectangle();
    mOffLayer = RenderLayer(mImages->mOff, size(), knob);
    mOnLayer = RenderLayer(mImages->mOn, size(), knob);
    mDisabledLayer = RenderLayer(mImages->mDisabled, size(), knob);
    mHasLayers = true;
    mRadius = std::floor(float(mImages->mPointer.width()) * 0.5f);
    mDiameter = 2.0f * mRadius;
    mKnob = QPixmap::fromImage(mImages->mPointer);
    InvalidateRotatedKnob();
    cDrawingUtility::Update(this);
}

void cRotaryWidget::CalculateRotatedRotary()
{
    const int side = std::max(1, int(mDiameter));
    mRotatedKnob = QPixmap(side, side);
    mRotatedKnob.fill(Qt::transparent);
    if (mKnob.isNull())
    {
        return;
    }
    mRotatedKnobValid.store(true);
    QPainter painter(&mRotatedKnob);
    SetRenderHints(painter);
    painter.translate(mRadius, mRadius);
    painter.rotate(double(mCurrentAngle.load() + (mImages != nullptr ? mImages->mPointerOffset : 0)));
    painter.translate(-mRadius, -mRadius);
    painter.drawPixmap(0, 0, mKnob);
}

void cRotaryWidget::paintEvent(QPaintEvent*)
{
    if (mImages != nullptr && !mHasLayers)
    {
        CreateRotaryFromImages();
    }
    if (!mRotatedKnobValid.load())
    {
        CalculateRotatedRotary();
    }
    QPainter painter(this);
    SetRenderHints(painter);
    if (mBackgroundSet)
    {
        painter.fillRect(rect(), mBackgroundColour);
    }
    if (mZeroPointAngle != 0)
    {
        painter.setPen(QPen(mZeroPointColour, 1));
        painter.drawLine(QLineF(mZeroInner, mZeroOuter));
    }
    if (mImages != nullptr)
    {
        PaintImageRotary(painter);
    }
    else
    {
        PaintColourRotary(painter);
    }
    if (mArcShown)
    {
        PaintArc(painter);
    }
}

void cRotaryWidget::PaintImageRotary(QPainter& Painter)
{
    const QRect whole = rect();
    if (!isEnabled())
    {
        DrawLayer(Painter, whole, mOffLayer);
        DrawLayer(Painter, whole, mDisabledLayer);
        return;
    }
    DrawLayer(Painter, whole, IsDisplayedAsConnected() ? mOnLayer : mOffLayer);
    DrawLayer(Painter, KnobRectangle(), mRotatedKnob);
}

void cRotaryWidget::PaintColourRotary(QPainter& Painter)
{
    if (!mRotatedKnob.isNull())
    {
        Painter.drawPixmap(int(mHorizontalInset), int(mVerticalInset), mRotatedKnob);
    }
    if (IsDisplayedAsConnected() && mInnerRingPath)
    {
        Painter.strokePath(*mInnerRingPath,
                           QPen(QBrush(CONNECTED_RING), 4, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    }
    if (isEnabled() && mOutlinePath && mShading)
    {
        Painter.fillPath(*mOutlinePath, *mShading);
    }
}

void cRotaryWidget::PaintArc(QPainter& Painter)
{
    Painter.setPen(QPen(mMainColour, 3));
    Painter.setBrush(mMainColour);
    QRectF arc = mImages != nullptr
                     ? QRectF(mHorizontalInset + mRadialInset, mVerticalInset + mRadialInset,
                              mDiameter - 2 * mRadialInset, mDiameter - 2 * mRadialInset)
                     : QRectF(mHorizontalInset + 0.5, mVerticalInset + 0.5, mDiameter - 1, mDiameter - 1);
    arc.setLeft(arc.left() + 0.3);
    Painter.drawArc(arc, mArcStart * 16, (mStartAngle + mArcReference - mCurrentAngle.load()) * 16);
}

void cRotaryWidget::resizeEvent(QResizeEvent*)
{
    if (mImages != nullptr)
    {
        CreateRotaryFromImages();
        return;
    }
    UpdateRadius();
    CreateRotaryFromColour();
}

void cRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        emit Pressed();
        BeginGesture(event->localPos().toPoint());
    }
}

void cRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        EndGesture(event->localPos().toPoint());
    }
}

void cRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
    {
        UpdateGesture(event->localPos().toPoint());
    }
}

void cRotaryWidget::BeginGesture(QPoint Point)
{
    mSavedCursorPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastGesturePoint = Point;
    StartDragging();
    PublicToggleConnection();
    if (IsHighlightWhileTouched())
    {
        DisplayAsConnectedToExternalControl();
    }
}

void cRotaryWidget::UpdateGesture(QPoint Point)
{
    // An image set of no steps has no travel to drag over.
    if (!IsDragging() || mRange <= 0)
    {
        return;
    }
    float delta = float((Point.x() - mLastGesturePoint.x()) - (Point.y() - mLastGesturePoint.y())) / float(mRange);
    mLastGesturePoint = Point;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
    {
        delta *= FINE_ADJUSTMENT;
    }
    const float position = std::clamp(GetPosition() + delta, 0.0f, 1.0f);
    if (position != GetPosition())
    {
        SetCurrentPos(position);
    }
}

void cRotaryWidget::EndGesture(QPoint)
{
    QCursor::setPos(mSavedCursorPosition);
    unsetCursor();
    StopDragging();
    if (IsHighlightWhileTouched())
    {
        DisplayAsDisconnectedFromExternalControl();
    }
}
