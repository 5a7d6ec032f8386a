#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include "QZTCommon/ValueInterpreterQObject.h"
#include "QZTQtGUIComponents/ProjectGraphicsFactory.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ThemeColours.h"

#include <QCursor>
#include <QDateTime>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace
{
const QColor NO_TEXT(0, 0, 0, 0);
const QColor UNSET_STYLE_RED(255, 0, 0);
const QColor FLAT_BAR_FRAME(0, 174, 239);
const QColor FLAT_BAR_FILL(189, 189, 189);

QPoint Rounded(const QPointF& Point)
{
    return QPoint(int(std::round(Point.x())), int(std::round(Point.y())));
}
} // namespace

cValueWidgetBase::cValueWidgetBase(ULONG Flags, QWidget* parent) : cUserControl(Flags, parent)
{
    SetDefaults();
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& Style, QSize Size, ULONG Flags, eDisplayStyle DisplayStyle,
                                   QWidget* parent)
    : cUserControl(Flags, parent)
{
    SetDefaults();
    setFixedSize(Size);
    InitBase(Style, Style, DisplayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, ULONG Flags,
                                   eDisplayStyle DisplayStyle, QWidget* parent)
    : cUserControl(Flags, parent)
{
    SetDefaults();
    InitBase(ValueStyle, UnitsStyle, DisplayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle,
                                   sValueWidgetImages* Images, ULONG Flags, QWidget* parent)
    : cUserControl(Flags, parent)
{
    SetDefaults();
    InitBase(ValueStyle, UnitsStyle, STYLE_IMAGES, Images);
}

cValueWidgetBase::~cValueWidgetBase()
{
    emit AboutToBeDeleted();
}

void cValueWidgetBase::SetDefaults()
{
    const sFontStyle unset{nullptr, &UNSET_STYLE_RED};
    mValueStyle = mUnitsStyle = mDisabledValueStyle = mDisabledUnitsStyle = unset;
    StorePosition(1.0f);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

void cValueWidgetBase::InitBase(const sFontStyle& Style, eDisplayStyle DisplayStyle)
{
    InitBase(Style, Style, DisplayStyle, nullptr);
}

void cValueWidgetBase::InitBase(const sFontStyle& ValueStyle, const sFontStyle& UnitsStyle, eDisplayStyle DisplayStyle,
                                sValueWidgetImages* Images)
{
    connect(this, &cUserControl::ConnectionChanged, this, &cValueWidgetBase::RequestSliderPixmapUpdate);
    if (DisplayStyle == STYLE_FLAT_BAR)
    {
        connect(this, &cValueWidgetBase::RequestSliderPixmapUpdate, this, &cUserControl::Repaint);
    }
    else if (DisplayStyle == STYLE_SLIDER)
    {
        connect(this, &cValueWidgetBase::RequestSliderPixmapUpdate, this, &cValueWidgetBase::UpdateSliderPixmap);
    }
    mDisplayStyle = DisplayStyle;
    mImages = Images;
    DisconnectedFromExternalControl();
    DisplayAsDisconnectedFromExternalControl();

    mValueStyle = ValueStyle;
    mValueTextDisplay = new cTextDisplay(QString(), ValueStyle, this);
    mValueTextDisplay->setObjectName(objectName() + QStringLiteral(" ValueTextDisplay"));
    mUnitsStyle = UnitsStyle;
    mUnitsTextDisplay = new cTextDisplay(QString(), UnitsStyle, this);
    mUnitsTextDisplay->setObjectName(objectName() + QStringLiteral(" UnitsTextDisplay"));
    // A disabled value widget shows no text.
    mDisabledValueStyle = {ValueStyle.mFont, &NO_TEXT};
    mDisabledUnitsStyle = {UnitsStyle.mFont, &NO_TEXT};

    connect(mValueTextDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    connect(mUnitsTextDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    EnableExternalControlEffect(Images == nullptr);
}

void cValueWidgetBase::setObjectName(const QString& Name)
{
    cSquishableWidget::setObjectName(Name);
    if (mValueTextDisplay != nullptr)
    {
        mValueTextDisplay->setObjectName(Name + QStringLiteral("ValueTextDisplay"));
        mUnitsTextDisplay->setObjectName(Name + QStringLiteral("UnitsTextDisplay"));
    }
}

void cValueWidgetBase::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
    GetBasePixmaps();
    if (mDisplayStyle == STYLE_SLIDER && isEnabled())
    {
        CreateSliderClipPath();
        UpdateSliderPixmap();
    }
}

void cValueWidgetBase::ConnectToValueInterpreter(cValueInterpreterQObject* Interpreter)
{
    if (Interpreter == nullptr || mValueTextDisplay == nullptr)
    {
        return;
    }
    connect(Interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueTextDisplay, &cTextDisplay::TextChanged);
    connect(Interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsTextDisplay, &cTextDisplay::TextChanged);
    Interpreter->Broadcast();
}

void cValueWidgetBase::ConnectTextDisplayToExternalControlState()
{
    if (mValueTextDisplay == nullptr || !DisplayAsConnectedEnabled())
    {
        return;
    }
    connect(this, &cUserControl::DisplayAsConnected, mValueTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(this, &cUserControl::DisplayAsConnected, mUnitsTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cValueWidgetBase::SetTwinTextAlignment(cUIUtility::eAlignment Alignment, UBYTE Inset)
{
    mTwinTextAlignment = Alignment;
    mSideInset = Inset;
    LayoutTextDisplays();
}

void cValueWidgetBase::SetValueTextFontStyle(sFontStyle Style)
{
    mValueStyle = Style;
    if (mValueTextDisplay != nullptr)
    {
        mValueTextDisplay->SetFontStyle(Style);
    }
}

void cValueWidgetBase::SetUnitsTextFontStyle(sFontStyle Style)
{
    mUnitsStyle = Style;
    if (mUnitsTextDisplay != nullptr)
    {
        mUnitsTextDisplay->SetFontStyle(Style);
    }
}

QString cValueWidgetBase::GetText() const
{
    if (mValueTextDisplay == nullptr)
    {
        return QString();
    }
    return mValueTextDisplay->GetText() + QLatin1Char(' ') + mUnitsTextDisplay->GetText();
}

void cValueWidgetBase::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr)
    {
        return;
    }
    int textHeight = height();
    if (mDisplayStyle == STYLE_SLIDER)
    {
        textHeight -= int(height() * SLIDER_TEXT_FRACTION);
    }
    cUIUtility::LayoutTwinTextDisplays(QRect(mSideInset, 0, width() - 2 * mSideInset, textHeight), mValueTextDisplay,
                                       mUnitsTextDisplay, mTwinTextAlignment);
}

void cValueWidgetBase::GetBasePixmaps()
{
    if (mImages != nullptr)
    {
        CreatePixmapsFromImages();
    }
    else if (mDisplayStyle != STYLE_TEXT_ONLY && mDisplayStyle != STYLE_FLAT_BAR)
    {
        GetPixmapsFromGraphicsFactory();
    }
}

void cValueWidgetBase::GetPixmapsFromGraphicsFactory()
{
    cProjectGraphicsFactory* factory = cProjectGraphicsFactory::Instance();
    const QString suffix = QString::fromLatin1(mDisplayStyle == STYLE_SLIDER ? "_SLIDER_" : "") + mCustomStyle;
    const auto image = [&](const char* Prefix)
    {
        return factory->GetCachedPixmap<cProjectGraphicsFactory::ValueWidgetBase>(size(),
                                                                                  QString::fromLatin1(Prefix) + suffix);
    };
    mNormalImage = image("VALUE_INACTIVE");
    mConnectedImage = image("VALUE_ACTIVE");
    mDisabledImage = image("VALUE_DISABLED");
}

void cValueWidgetBase::CreatePixmapsFromImages()
{
    const auto scaled = [this](const QImage& Source)
    {
        QImage image(size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(image.rect(), Source);
        return image;
    };
    mNormalImage = scaled(mImages->mNormal);
    mConnectedImage = scaled(mImages->mConnected);
    mDisabledImage = scaled(mImages->mDisabled);
}

QString cValueWidgetBase::SliderKey(double Position, const char* Kind) const
{
    return QStringLiteral("%1_%2_%3")
        .arg(Position, 0, 'g', -1)
        .arg(IsDisplayedAsConnected() ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE"))
        .arg(QLatin1String(Kind));
}

void cValueWidgetBase::UpdateSliderPixmap()
{
    // One slider image per pixel column and connection state at most.
    const float step = 1.0f / float(qMax(1, width()));
    const float quantised = std::round(GetPosition() / step) * step;
    mSliderImage = cProjectGraphicsFactory::Instance()->GetCachedPixmap<cProjectGraphicsFactory::ValueWidgetSlider>(
        size(), SliderKey(double(quantised), "NORMAL"));
    cDrawingUtility::Update(this);
}

void cValueWidgetBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    switch (mDisplayStyle)
    {
    case STYLE_TEXT_ONLY:
        return;
    case STYLE_SINGLE_IMAGE:
        if (!mNormalImage.isNull())
        {
            painter.drawImage(0, 0, mNormalImage);
        }
        return;
    case STYLE_FLAT_BAR:
    {
        if (!isEnabled())
        {
            return;
        }
        painter.fillRect(rect(), QColor(0, 0, 0));
        painter.setPen(FLAT_BAR_FRAME);
        painter.drawRect(0, 0, width() - 1, height() - 1);
        const cThemeColours* theme = IsDisplayedAsConnected() ? cThemeColours::Instance() : nullptr;
        const QColor fill = theme != nullptr ? theme->GetTFTActiveColour() : FLAT_BAR_FILL;
        const double barHeight = height() - 4 > 0 ? height() - 4 : 1;
        painter.fillRect(QRectF(2.0, 2.0, double(GetPosition()) * (width() - 4), barHeight), fill);
        return;
    }
    case STYLE_IMAGES:
    case STYLE_SLIDER:
    {
        const QImage& background = !isEnabled()               ? mDisabledImage
                                   : IsDisplayedAsConnected() ? mConnectedImage
                                                              : mNormalImage;
        if (!background.isNull())
        {
            painter.drawImage(0, 0, background);
        }
        if (mDisplayStyle == STYLE_SLIDER && isEnabled() && !mSliderImage.isNull())
        {
            painter.drawImage(0, 0, mSliderImage);
        }
        return;
    }
    }
}

void cValueWidgetBase::HighlightWhileTouched(bool On)
{
    if (!IsHighlightWhileTouched())
    {
        return;
    }
    SetDisplayAsConnectedToExternalControl(On);
    if (mDisplayStyle == STYLE_SLIDER)
    {
        UpdateSliderPixmap();
    }
}

void cValueWidgetBase::BeginGesture(QPoint Point)
{
    if (mMouseMoveControlEnabled)
    {
        mSavedCursorPosition = QCursor::pos();
        setCursor(Qt::BlankCursor);
    }
    if (mReportMousePressTimes)
    {
        emit MousePressTime(long(QDateTime::currentMSecsSinceEpoch()));
    }
    mLastGesturePoint = Point;
    if (StartDragging())
    {
        HighlightWhileTouched(true);
    }
    else if (CanToggleConnection())
    {
        // Mouse control is suspended: the touch hands the control to the
        // surface's encoder instead of moving it.
        emit ToggleConnection();
    }
    emit Pressed();
}

void cValueWidgetBase::UpdateGesture(QPoint Point)
{
    if (!IsDragging() || !mMouseMoveControlEnabled)
    {
        return;
    }
    // Right or up raises the value; a diagonal move cancels out.
    const int delta = (Point.x() - mLastGesturePoint.x()) - (Point.y() - mLastGesturePoint.y());
    mLastGesturePoint = Point;
    float change = float(delta) / float(mLinearRange);
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
    {
        change *= FINE_ADJUSTMENT;
    }
    const float position = std::clamp(GetPosition() + change, 0.0f, 1.0f);
    if (position != GetPosition())
    {
        StorePosition(position);
        emit PositionChanged(position);
        emit RequestSliderPixmapUpdate();
    }
}

void cValueWidgetBase::EndGesture(QPoint)
{
    if (mMouseMoveControlEnabled)
    {
        QCursor::setPos(mSavedCursorPosition);
        unsetCursor();
    }
    StopDragging();
    HighlightWhileTouched(false);
    emit Released();
}

void cValueWidgetBase::SetCurrentPos(float Position)
{
    const float old = GetPosition();
    UpdateToPos(Position);
    if (GetPosition() != old)
    {
        emit PositionChanged(GetPosition());
    }
}

void cValueWidgetBase::UpdateToPos(float Position)
{
    StorePosition(Position);
    emit RequestSliderPixmapUpdate();
}

void cValueWidgetBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        BeginGesture(Rounded(event->localPos()));
    }
}

void cValueWidgetBase::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
    {
        UpdateGesture(Rounded(event->localPos()));
    }
}

void cValueWidgetBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
    {
        EndGesture(Rounded(event->localPos()));
    }
}

void cValueWidgetBase::resizeEvent(QResizeEvent*)
{
    UpdateSizes();
}

void cValueWidgetBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && mValueTextDisplay != nullptr)
    {
        mValueTextDisplay->SetFontStyle(isEnabled() ? mValueStyle : mDisabledValueStyle);
        mUnitsTextDisplay->SetFontStyle(isEnabled() ? mUnitsStyle : mDisabledUnitsStyle);
        cDrawingUtility::Update(this);
    }
    cUserControl::changeEvent(event);
}
