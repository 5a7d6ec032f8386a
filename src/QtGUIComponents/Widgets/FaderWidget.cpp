#include "QtGUIComponents/Widgets/FaderWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FaderImageData.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>

#include <algorithm>

namespace
{
constexpr int DESIGN_KNOB_HEIGHT = 40;
} // namespace

cFaderWidget::cFaderWidget(ULONG CreationFlags, QWidget* parent)
    : cUserControl(CreationFlags, parent), mImageData(new cFaderImageData),
      mKnobHeight(UBYTE(int(DESIGN_KNOB_HEIGHT * cScreenScaling::GetScalingFactor()))), mTravel(mKnobHeight),
      mKnobOffset(mKnobHeight)
{
    mImageData->mOwner = this;
    StorePosition(1.0f);
    setAttribute(Qt::WA_AcceptTouchEvents);
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    connect(this, &cFaderWidget::RequestPixmapUpdate, this, &cFaderWidget::UpdatePixmaps);
    connect(this, &cUserControl::ConnectionChanged, this, &cFaderWidget::RequestPixmapUpdate);
}

cFaderWidget::~cFaderWidget()
{
    SignalDeletion();
    delete mImageData;
}

void cFaderWidget::SetFaderImageData(cFaderImageData* ImageData)
{
    if (ImageData == nullptr || ImageData == mImageData)
    {
        return;
    }
    delete mImageData;
    mImageData = ImageData;
    mImageData->mOwner = this;
}

void cFaderWidget::SetFaderKnobHeight(int Height)
{
    mKnobHeight = UBYTE(Height);
    ReScale();
}

void cFaderWidget::ReScale()
{
    mTravel = height() - mKnobHeight;
    UpdateToPos(GetPosition());
}

QRect cFaderWidget::GetFaderBounds() const
{
    return QRect(QPoint(0, KnobTop()), QPoint(width() - 1, KnobTop() + mKnobHeight - 1));
}

void cFaderWidget::UpdatePixmaps()
{
    mImageData->CreateFader();
    mImageData->CreateBackground();
    cDrawingUtility::Update(this);
}

void cFaderWidget::SetBypassed(bool Bypassed)
{
    if (Bypassed != IsBypassed())
    {
        cUserControl::SetBypassed(Bypassed);
        emit RequestPixmapUpdate();
    }
}

void cFaderWidget::SetCurrentPos(float Position)
{
    const float old = GetPosition();
    UpdateToPos(Position);
    if (GetPosition() != old)
    {
        emit PositionChanged(Position);
    }
}

void cFaderWidget::UpdateToPos(float Position)
{
    StorePosition(Position);
    // A fader no taller than its knob has no travel; its knob stays put.
    const int offset = mTravel > 0 ? std::clamp(int(mTravel * Position), 0, mTravel) : 0;
    mKnobOffset.store(offset);
    cDrawingUtility::Update(this);
}

void cFaderWidget::BeginGesture(QPoint Point)
{
    mKnobPressed = true;
    mLastGesturePoint = Point;
    mGrabOffset = Point.y() - KnobTop();
    if ((IsMouseControlForced() || !IsMouseControlSuspended()) && GetFaderBounds().contains(Point))
    {
        StartDragging();
        mSavedCursorPosition = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (!IsControlConnected())
    {
        PublicToggleConnection();
    }
    if (IsHighlightWhileTouched())
    {
        DisplayAsConnectedToExternalControl();
    }
    UpdatePixmaps();
}

void cFaderWidget::UpdateGesture(QPoint Point)
{
    const int moved = mLastGesturePoint.y() - Point.y();
    mLastGesturePoint = Point;
    if (mTravel <= 0)
    {
        return;
    }
    float delta = float(moved) / float(mTravel);
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
    {
        delta *= FINE_ADJUSTMENT;
    }
    const float old = GetPosition();
    const float position = std::clamp(old + delta, 0.0f, 1.0f);
    StorePosition(position);
    mKnobOffset.store(int(mTravel * position + 0.5f));
    if (position != old)
    {
        emit PositionChanged(position);
        cDrawingUtility::Update(this);
    }
}

void cFaderWidget::ReleaseKnob(bool RestoreCursor)
{
    if (IsDragging())
    {
        if (RestoreCursor)
        {
            const QPoint knob = mapToGlobal(QPoint(0, KnobTop() + mGrabOffset));
            QCursor::setPos(mSavedCursorPosition.x(), knob.y());
        }
        unsetCursor();
    }
    if (IsHighlightWhileTouched())
    {
        DisplayAsDisconnectedFromExternalControl();
    }
    mKnobPressed = false;
    StopDragging();
    UpdatePixmaps();
}

void cFaderWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        BeginGesture(event->localPos().toPoint());
    }
}

void cFaderWidget::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && IsDragging())
    {
        UpdateGesture(event->localPos().toPoint());
    }
}

void cFaderWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        ReleaseKnob(true);
    }
}

bool cFaderWidget::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (isEnabled())
        {
            return touchEvent(static_cast<QTouchEvent*>(event));
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool cFaderWidget::touchEvent(QTouchEvent* event)
{
    // A cancel may carry no points at all; it still ends the followed gesture.
    if (event->type() == QEvent::TouchCancel)
    {
        if (mTouchTracking)
        {
            mTouchTracking = false;
            ReleaseKnob(false);
        }
        event->accept();
        return true;
    }
    const QTouchEvent::TouchPoint* accepted = nullptr;
    for (const QTouchEvent::TouchPoint& point : event->touchPoints())
    {
        if (!mTouchTracking || point.id() == mTrackedTouchId)
        {
            accepted = &point;
        }
    }
    if (accepted == nullptr)
    {
        event->accept();
        return true;
    }
    mTrackedTouchId = accepted->id();
    mTouchTracking = true;
    const QPoint point = accepted->pos().toPoint();
    switch (event->type())
    {
    case QEvent::TouchBegin:
        BeginGesture(point);
        break;
    case QEvent::TouchUpdate:
        UpdateGesture(point);
        break;
    case QEvent::TouchEnd:
        // A lifted finger ends the drag as a mouse release does, so the fader
        // is not left touched on the network or highlighted.
        mTouchTracking = false;
        ReleaseKnob(false);
        break;
    default:
        return QWidget::event(event);
    }
    event->accept();
    return true;
}

void cFaderWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRect whole = rect();
    const QRect knob(0, KnobTop(), width(), mKnobHeight);
    if (!mImageData->mScalePixmap.isNull())
    {
        painter.drawPixmap(whole, mImageData->mScalePixmap);
    }
    if (mImageData->mClipBackgroundUnderKnob)
    {
        QPainterPath clip;
        clip.setFillRule(Qt::OddEvenFill);
        clip.addRect(whole);
        clip.addRect(knob);
        painter.setClipPath(clip);
    }
    if (!mImageData->mBackgroundPixmap.isNull())
    {
        painter.drawPixmap(whole, mImageData->mBackgroundPixmap);
    }
    painter.setClipping(false);
    if (!mImageData->mFaderPixmap.isNull() && (isEnabled() || mShowFaderWhenDisabled))
    {
        painter.drawPixmap(knob, mImageData->mFaderPixmap);
    }
}

void cFaderWidget::resizeEvent(QResizeEvent*)
{
    mImageData->CreateScale();
    mImageData->CreateFader();
    mImageData->CreateBackground();
    cDrawingUtility::Update(this);
    ReScale();
}

void cFaderWidget::changeEvent(QEvent* event)
{
    cDrawingUtility::Update(this);
    QWidget::changeEvent(event);
}
