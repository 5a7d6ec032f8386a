#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "TVNet/Core/Trace.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTimer>
#include <cmath>

namespace
{
constexpr int NEAR_MARGIN = 20;
constexpr int PRESS_AND_HOLD_MS = 1000;
constexpr UWORD MAX_NUMBER_OF_STATES = 256;
} // namespace

cSwitchWidget::cSwitchWidget(QWidget* parent) : cSwitchControlWidget(parent)
{
    // The driver sets states on the dispatcher thread, so the state signal is
    // queued to listeners on the GUI thread.
    static const int UBYTE_TYPE = qRegisterMetaType<UBYTE>("UBYTE");
    Q_UNUSED(UBYTE_TYPE);
    resize(1, 1);
    connect(this, &cSwitchWidget::StateChangedSignal, this, &cSwitchWidget::StateChangeReceived, Qt::AutoConnection);
}

cSwitchWidget::~cSwitchWidget()
{
    emit AboutToBeDeleted();
}

void cSwitchWidget::SetState(UBYTE State)
{
    if (State == mCurrentState)
    {
        return;
    }
    if (State >= mNumberOfStates)
    {
        TRACE_ERROR("SwitchValue out of range (%d), mNumberOfStates: %d,  mCurrentState: %d", State, mNumberOfStates,
                    mCurrentState);
        TRACE_ERROR("For: %s", qPrintable(objectName()));
        return;
    }
    mCurrentState = State;
    SetDisplayState();
    StateChanged();
}

void cSwitchWidget::StateChanged()
{
    emit StateChangedSignal(mCurrentState);
}

void cSwitchWidget::StateChangeReceived()
{
    if (mLabelDisplay != nullptr)
    {
        UpdateLabel();
    }
    cDrawingUtility::Update(this);
}

UBYTE cSwitchWidget::NextState() const
{
    return static_cast<UBYTE>((mCurrentState + 1) % mNumberOfStates);
}

void cSwitchWidget::SetDisplayState()
{
    mDisplayState = mInverted ? static_cast<UBYTE>((mCurrentState + 1) % mNumberOfStates) : mCurrentState;
}

void cSwitchWidget::SetNumberOfStates(UWORD NumberOfStates)
{
    if (NumberOfStates > MAX_NUMBER_OF_STATES)
    {
        TRACE_ERROR("NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
        return;
    }
    if (NumberOfStates == 0)
    {
        TRACE_ERROR("NumberOfStates must be at least 1");
        return;
    }
    mNumberOfStates = NumberOfStates;
}

void cSwitchWidget::SetInverted(bool Inverted)
{
    mInverted = Inverted;
    SetDisplayState();
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetPressAndHoldMode(bool On)
{
    mPressAndHold = On;
    if (On && mPressAndHoldTimer == nullptr)
    {
        mPressAndHoldTimer = new QTimer(this);
        mPressAndHoldTimer->setSingleShot(true);
        mPressAndHoldTimer->setInterval(PRESS_AND_HOLD_MS);
        connect(mPressAndHoldTimer, &QTimer::timeout, this, &cSwitchWidget::PressAndHoldTimeout);
    }
}

bool cSwitchWidget::StartPressAndHold()
{
    if (!mPressAndHold)
    {
        return false;
    }
    mPressAndHoldTimer->start();
    return true;
}

void cSwitchWidget::StopPressAndHold()
{
    if (mPressAndHoldTimer != nullptr && mPressAndHoldTimer->isActive())
    {
        mPressAndHoldTimer->stop();
    }
}

void cSwitchWidget::PressAndHoldTimeout()
{
    if (mRadioSwitch)
    {
        emit Pressed();
        return;
    }
    SetState(NextState());
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetStyle(QString Style, bool LabelShift)
{
    mStyleName = Style;
    mLabelShift = LabelShift;
    if (Style.contains(QLatin1String("MOMENTARY_")))
    {
        mMomentary = true;
    }
    SetNumberOfStates(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(Style));
    if (parentWidget() != nullptr && size() != QSize(1, 1))
    {
        CreateSwitchImages();
    }
    else
    {
        mImagesPending = true;
    }
}

void cSwitchWidget::CreateSwitchImages()
{
    const QSize imageSize = mRotateVertically ? size().transposed() : size();
    mSwitchImages = cSwitchImageFactory::Instance()->GetSwitchImages(imageSize, mStyleName);
}

void cSwitchWidget::ResizeSwitchImages()
{
    if (mSwitchImages != nullptr && !mStyleName.isEmpty())
    {
        CreateSwitchImages();
    }
}

void cSwitchWidget::SetSwitchImages(cSwitchImages* Images)
{
    if (Images == nullptr)
    {
        TRACE_ERROR("Null switch images for %s", qPrintable(objectName()));
        return;
    }
    mSwitchImages = Images;
    SetNumberOfStates(Images->GetNumberOfStates());
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetManualOnColour(QColor Colour)
{
    mManualOnColour = Colour;
    if (mSwitchImages != nullptr)
    {
        TRACE_ERROR("SetManualOnColour called but mSwitchImages have been set. Manual painting ignored.");
    }
}

void cSwitchWidget::SetOffsets(int Horizontal, int Vertical)
{
    SetOffsets(Vertical, Horizontal, Vertical, Horizontal);
}

void cSwitchWidget::SetOffsets(int Top, int Right, int Bottom, int Left)
{
    mTopOffset = Top;
    mRightOffset = Right;
    mBottomOffset = Bottom;
    mLeftOffset = Left;
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetRotateVirticaly(bool Rotate)
{
    if (Rotate == mRotateVertically)
    {
        return;
    }
    mRotateVertically = Rotate;
    CreateSwitchImages();
    if (mLabelDisplay != nullptr)
    {
        mLabelDisplay->SetTextOrientation(Rotate ? Qt::Vertical : Qt::Horizontal);
    }
    cDrawingUtility::Update(this);
}

const sFontStyle& cSwitchWidget::GetCurrentFontStyle() const
{
    if (!isEnabled())
    {
        return mDisabledStyle;
    }
    return mDisplayState != 0 ? mOnStyle : mOffStyle;
}

QRect cSwitchWidget::GetLabelGeometry() const
{
    return QRect(mLabelXOffset, 1, width() - 4, height() - 2);
}

void cSwitchWidget::SetFonts(const sFontStyle& Off, const sFontStyle& On, const sFontStyle& Disabled)
{
    mOffStyle = Off;
    mOnStyle = On;
    mDisabledStyle = Disabled;
    if (mLabelDisplay != nullptr)
    {
        mLabelDisplay->SetFontStyle(GetCurrentFontStyle());
        return;
    }
    mLabelDisplay = new cTextDisplay(GetLabelText(), GetCurrentFontStyle(), this);
    mLabelDisplay->setGeometry(GetLabelGeometry());
}

void cSwitchWidget::SetFonts(const sFontStyle& Off, const sFontStyle& On)
{
    SetFonts(Off, On, Off);
}

void cSwitchWidget::SetLabelText(QString Label)
{
    SetLabelText(Label, Label);
}

void cSwitchWidget::SetLabelText(QString Off, QString On)
{
    mOffLabelText = Off;
    mOnLabelText = On;
    if (mLabelDisplay == nullptr)
    {
        TRACE_ERROR("Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using default "
                    "styles for now.");
        const sFontStyle& black = cFontManager::Instance()->mBlackStyle;
        SetFonts(black, black, black);
        SetLabelText(Off, On);
        return;
    }
    mLabelDisplay->SetText(GetLabelText());
    if (objectName().isEmpty())
    {
        QString name = Off;
        ClearObjectNameIllegalChars(name);
        setObjectName(name);
    }
}

QString cSwitchWidget::GetLabelText() const
{
    return mDisplayState != 0 ? mOnLabelText : mOffLabelText;
}

void cSwitchWidget::UpdateLabel()
{
    if (mLabelDisplay == nullptr)
    {
        return;
    }
    mLabelDisplay->SetFontStyle(GetCurrentFontStyle());
    mLabelDisplay->SetText(GetLabelText());
    if (mLabelShift)
    {
        mLabelDisplay->move(mLabelXOffset, mPressed ? 2 : 1);
    }
}

void cSwitchWidget::SetAlignment(QFlags<Qt::AlignmentFlag> Alignment)
{
    if (mLabelDisplay != nullptr)
    {
        mLabelDisplay->SetAlignment(Alignment);
    }
}

void cSwitchWidget::SetLabelXOffset(int Offset)
{
    mLabelXOffset = Offset;
    if (mLabelDisplay != nullptr)
    {
        mLabelDisplay->setGeometry(GetLabelGeometry());
    }
    cDrawingUtility::Update(this);
}

QSize cSwitchWidget::sizeHint() const
{
    return QSize(40, 20);
}

bool cSwitchWidget::IsNear(QPoint Point) const
{
    return cUIUtility::IsNearBounds(rect(), Point, NEAR_MARGIN);
}

void cSwitchWidget::BeginGesture(QPoint)
{
    if (!isEnabled())
    {
        return;
    }
    mPressed = true;
    if (!mMouseControlSuspended)
    {
        if (mMomentary)
        {
            SetState(mNumberOfStates == 1 ? 0 : 1);
        }
        else if (mPressActivated && (!mRadioSwitch || mDisplayState == 0))
        {
            if (!StartPressAndHold())
            {
                SetState(NextState());
            }
        }
    }
    cDrawingUtility::Update(this);
    // A held radio switch announces its press when the hold completes.
    if (mRadioSwitch && StartPressAndHold())
    {
        return;
    }
    emit Pressed();
}

void cSwitchWidget::UpdateGesture(QPoint Point)
{
    const bool near = IsNear(Point);
    if (near && !mPressed)
    {
        mPressed = true;
        StartPressAndHold();
    }
    else if (!near && mPressed)
    {
        mPressed = false;
        StopPressAndHold();
    }
    else
    {
        return;
    }
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::EndGesture(QPoint Point)
{
    StopPressAndHold();
    if (!isEnabled())
    {
        return;
    }
    mPressed = false;
    const bool near = IsNear(Point);
    if (!mMouseControlSuspended)
    {
        if (mMomentary)
        {
            SetState(0);
        }
        else if (!mPressActivated && near)
        {
            SetState(NextState());
        }
    }
    cDrawingUtility::Update(this);
    if (near)
    {
        emit Released();
    }
}

void cSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        BeginGesture(event->pos());
    }
}

void cSwitchWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
    {
        UpdateGesture(event->pos());
    }
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        EndGesture(event->pos());
    }
}

void cSwitchWidget::resizeEvent(QResizeEvent* event)
{
    cSwitchControlWidget::resizeEvent(event);
    if (mLabelDisplay != nullptr)
    {
        mLabelDisplay->setGeometry(GetLabelGeometry());
    }
    if (mImagesPending)
    {
        CreateSwitchImages();
        mImagesPending = false;
    }
    else
    {
        ResizeSwitchImages();
    }
}

void cSwitchWidget::changeEvent(QEvent* event)
{
    cSwitchControlWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        UpdateLabel();
        cDrawingUtility::Update(this);
    }
}

void cSwitchWidget::paintEvent(QPaintEvent*)
{
    if (mTransparent)
    {
        return;
    }
    QPainter painter(this);
    if (mSwitchImages != nullptr)
    {
        const cSwitchImages::eDisplayState display = !isEnabled() ? cSwitchImages::DISPLAY_STATE_DISABLED
                                                     : mPressed   ? cSwitchImages::DISPLAY_STATE_DOWN
                                                                  : cSwitchImages::DISPLAY_STATE_UP;
        mSwitchImages->Paint(this, mDisplayState, display, mTopOffset, mRightOffset, mBottomOffset, mLeftOffset,
                             mRotateVertically);
        return;
    }
    PaintManualButton(painter);
}

void cSwitchWidget::PaintManualButton(QPainter& Painter)
{
    const int bw = width() - 2 - mLeftOffset - mRightOffset;
    const int bh = height() - 2 - mTopOffset - mBottomOffset;
    if (bw <= 0 || bh <= 0)
    {
        return;
    }
    QColor fill;
    QLinearGradient gradient;
    if (mDisplayState != 0)
    {
        fill = QColor(255, 255, 255, 190);
        gradient = QLinearGradient(0, 0, bw, bh);
        QColor on = mManualOnColour;
        on.setAlpha(255);
        gradient.setColorAt(0, on);
        gradient.setColorAt(1, on.darker(200));
    }
    else
    {
        fill = QColor(0, 0, 0);
        gradient = QLinearGradient(bw / 2, 0, bw / 2, bh);
        QColor dark = mManualOnColour.darker(450);
        dark.setAlpha(128);
        gradient.setColorAt(0, dark);
        gradient.setColorAt(1, dark.darker(500));
    }
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1.5, 1.5, bw - 3, bh - 3), bh / 5, bh / 5);

    QPixmap button(bw, bh);
    button.fill(Qt::transparent);
    {
        QPainter buttonPainter(&button);
        cDrawingUtility::SetHighQuality(buttonPainter);
        buttonPainter.fillPath(outline, fill);
        buttonPainter.setPen(QPen(Qt::black, 3.0));
        buttonPainter.setBrush(gradient);
        buttonPainter.drawPath(outline);
        QLinearGradient gloss(bw / 2, 0, bw / 2, bh / 2);
        gloss.setColorAt(0, QColor(255, 255, 255, 180));
        gloss.setColorAt(1, QColor(255, 255, 255, 90));
        buttonPainter.fillPath(outline, gloss);
    }
    QPixmap result = button;
    if (!isEnabled())
    {
        QPixmap grey = button;
        {
            QPainter greyPainter(&grey);
            greyPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            greyPainter.fillRect(grey.rect(), QColor(50, 50, 50, 180));
        }
        QPainter resultPainter(&result);
        resultPainter.drawPixmap(0, 0, grey);
    }
    else if (mPressed)
    {
        const QPixmap scaled =
            button.scaled(static_cast<int>(std::lround(0.95 * bw)), static_cast<int>(std::lround(0.95 * bh)),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        result.fill(Qt::transparent);
        QPainter resultPainter(&result);
        resultPainter.drawPixmap((bw - scaled.width()) / 2, (bh - scaled.height()) / 2, scaled);
    }
    Painter.drawPixmap(mLeftOffset, mTopOffset, result);
}
