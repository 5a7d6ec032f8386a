#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"

#include "QZTCommon/UserControlInterface.h"
#include "QtGUIComponents/Widgets/AffinePotImages.h"
#include "QtGUIComponents/Widgets/DeltaChangeListener.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QCursor>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPainter>

#include <cmath>

namespace
{
// The image drawn at its own size on a transparent widget-sized layer,
// centred where it is smaller than the widget.
QPixmap Layer(const QImage& Image, QSize WidgetSize)
{
    QPixmap layer(WidgetSize);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    const int x = Image.width() < WidgetSize.width() ? (WidgetSize.width() - Image.width()) / 2 : 0;
    const int y = Image.height() < WidgetSize.height() ? (WidgetSize.height() - Image.height()) / 2 : 0;
    painter.drawImage(x, y, Image);
    return layer;
}

void DrawIfPresent(QPainter& Painter, QPoint At, const QPixmap& Pixmap)
{
    if (!Pixmap.isNull())
    {
        Painter.drawPixmap(At, Pixmap);
    }
}
} // namespace

cInfiniteRotaryWidget::cInfiniteRotaryWidget(ULONG ControlFlags, QWidget* parent)
    : cSquishableWidget(parent),
      mExternalControlAllowed((ControlFlags & cUserControlInterface::CREATION_FLAG_EXTERNAL_CONTROL) != 0)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    UpdateRadius();
}

cInfiniteRotaryWidget::cInfiniteRotaryWidget(sAffinePotImages* Images, ULONG ControlFlags, bool FixSize,
                                             QWidget* parent)
    : cInfiniteRotaryWidget(ControlFlags, parent)
{
    Init(Images, FixSize);
}

void cInfiniteRotaryWidget::Init(sAffinePotImages* Images, bool FixSize)
{
    mImages = Images;
    if (FixSize && Images != nullptr)
    {
        MakeRigid(Images->mOff.width(), Images->mOff.height());
    }
    connect(this, &cInfiniteRotaryWidget::RequestPixmapUpdate, this, &cInfiniteRotaryWidget::CreateRotary,
            Qt::UniqueConnection);
    emit RequestPixmapUpdate();
}

void cInfiniteRotaryWidget::MakeRigid(int Width, int Height)
{
    setFixedSize(Width, Height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cInfiniteRotaryWidget::UpdateRadius()
{
    mRadius = std::floor(0.45f * float(std::min(width(), height())));
    mDiameter = 2.0f * mRadius;
    mHorizontalInset = float(width() / 2) - mRadius;
    mVerticalInset = float(height() / 2) - mRadius;
}

SWORD cInfiniteRotaryWidget::GetDeltaValue()
{
    const SWORD delta = mPendingDelta;
    mPendingDelta = 0;
    return delta;
}

void cInfiniteRotaryWidget::ApplyDelta(short Delta)
{
    const int step = mImages != nullptr ? int(mImages->mStep) : 0;
    const int angle = int(((long(mAngle.load()) + long(Delta) * step) % 360 + 360) % 360);
    if (angle != mAngle.load())
    {
        mAngle.store(angle);
        mRotatedKnobValid = false;
        cDrawingUtility::Update(this);
        emit PositionChanged(float(angle));
    }
    QMutexLocker lock(&mListenerMutex);
    for (cDeltaChangeListener* listener : qAsConst(mListeners))
    {
        listener->DeltaChanged(this, Delta);
    }
}

void cInfiniteRotaryWidget::ListenToDeltaChanges(cDeltaChangeListener* Listener)
{
    QMutexLocker lock(&mListenerMutex);
    if (Listener != nullptr && !mListeners.contains(Listener))
    {
        mListeners.append(Listener);
    }
}

void cInfiniteRotaryWidget::StopListeningToDeltaChanges(cDeltaChangeListener* Listener)
{
    QMutexLocker lock(&mListenerMutex);
    mListeners.removeAll(Listener);
}

void cInfiniteRotaryWidget::PublicToggleConnection()
{
    if (CanRequestConnection())
    {
        emit ToggleConnection();
    }
}

void cInfiniteRotaryWidget::PublicRequestConnection()
{
    if (CanRequestConnection())
    {
        emit ConnectionRequested();
    }
}

void cInfiniteRotaryWidget::SetExternalControlSuspended(bool Suspended)
{
    mExternalControlSuspended = Suspended;
    if (Suspended && mConnected)
    {
        emit DisconnectionRequested();
    }
}

void cInfiniteRotaryWidget::ConnectedToExternalControl()
{
    if (!mConnected)
    {
        mConnected = true;
        cDrawingUtility::Update(this);
        emit ConnectionChanged(true);
    }
}

void cInfiniteRotaryWidget::DisconnectedFromExternalControl()
{
    if (mConnected)
    {
        mConnected = false;
        cDrawingUtility::Update(this);
        emit ConnectionChanged(false);
    }
}

void cInfiniteRotaryWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
    {
        return;
    }
    mSavedCursorPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastMousePoint = event->localPos().toPoint();
    mMouseDragActive = !mMouseControlSuspended;
    if (CanRequestConnection())
    {
        emit ToggleConnection();
    }
}

void cInfiniteRotaryWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mMouseDragActive)
    {
        return;
    }
    const QPoint point = event->localPos().toPoint();
    const SWORD delta = SWORD((point.x() - mLastMousePoint.x()) - (point.y() - mLastMousePoint.y()));
    mLastMousePoint = point;
    mPendingDelta = delta;
    ApplyDelta(delta);
}

void cInfiniteRotaryWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        QCursor::setPos(mSavedCursorPosition);
        unsetCursor();
        mMouseDragActive = false;
    }
}

void cInfiniteRotaryWidget::CreateRotary()
{
    if (mImages != nullptr)
    {
        CreateRotaryFromImages();
    }
}

void cInfiniteRotaryWidget::CreateRotaryFromImages()
{
    mOffLayer = Layer(mImages->mOff, size());
    mOnLayer = Layer(mImages->mOn, size());
    mDisabledLayer = Layer(mImages->mDisabled, size());
    mHasLayers = true;
    mRadius = std::floor(float(mImages->mPointer.width()) * 0.5f);
    mDiameter = 2.0f * mRadius;
    mHorizontalInset = float(mImages->mHorizontalMargin);
    mVerticalInset = float(mImages->mVerticalMargin);
    const int side = int(mDiameter);
    if (side <= 0)
    {
        mKnob = QPixmap();
        return;
    }
    mKnob = QPixmap(side, side);
    mKnob.fill(Qt::transparent);
    QPainter painter(&mKnob);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(mRadius, mRadius);
    painter.rotate(double(mImages->mPointerOffset) - 45.0);
    painter.translate(-mRadius, -mRadius);
    painter.drawImage(0, 0, mImages->mPointer);
    painter.end();
    mRotatedKnobValid = false;
}

void cInfiniteRotaryWidget::CalculateRotatedRotary()
{
    const int side = std::max(1, int(mDiameter));
    mRotatedKnob = QPixmap(side, side);
    mRotatedKnob.fill(Qt::transparent);
    if (mKnob.isNull())
    {
        return;
    }
    mRotatedKnobValid = true;
    QPainter painter(&mRotatedKnob);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(mRadius, mRadius);
    painter.rotate(double(mAngle.load()));
    painter.translate(-mRadius, -mRadius);
    painter.drawPixmap(0, 0, mKnob);
}

void cInfiniteRotaryWidget::paintEvent(QPaintEvent*)
{
    if (mImages == nullptr)
    {
        return;
    }
    if (!mHasLayers)
    {
        CreateRotaryFromImages();
    }
    if (!mRotatedKnobValid)
    {
        CalculateRotatedRotary();
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QPoint knobAt{int(mHorizontalInset), int(mVerticalInset)};
    if (!isEnabled())
    {
        DrawIfPresent(painter, QPoint(0, 0), mOffLayer);
        DrawIfPresent(painter, QPoint(0, 0), mDisabledLayer);
    }
    else
    {
        DrawIfPresent(painter, QPoint(0, 0), mConnected ? mOnLayer : mOffLayer);
        DrawIfPresent(painter, knobAt, mRotatedKnob);
    }
}

void cInfiniteRotaryWidget::resizeEvent(QResizeEvent*)
{
    if (mImages != nullptr)
    {
        CreateRotaryFromImages();
    }
    else
    {
        UpdateRadius();
    }
}
