#include "TouchScreen/Core/ChannelColourSelectWidget.h"

#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TVNet/Core/Trace.h"

#include <QGraphicsDropShadowEffect>
#include <QLinearGradient>
#include <QPainter>

namespace
{
// Button i shows colour i.
constexpr eLCDBacklightColours BUTTON_COLOURS[cChannelColourSelectWidget::NUMBER_OF_COLOURS] = {
    LCD_BACKLIGHT_NO_COLOUR, LCD_BACKLIGHT_RED,    LCD_BACKLIGHT_GREEN, LCD_BACKLIGHT_YELLOW,
    LCD_BACKLIGHT_BLUE,      LCD_BACKLIGHT_PURPLE, LCD_BACKLIGHT_CYAN,  LCD_BACKLIGHT_WHITE};

QGraphicsDropShadowEffect* Glow(const QWidget* button)
{
    return qobject_cast<QGraphicsDropShadowEffect*>(button->graphicsEffect());
}

// The shared silver outline.
QBrush SilverBrush(QSizeF size)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0.0, QColor(167, 169, 172));
    gradient.setColorAt(0.5, QColor(230, 230, 230));
    gradient.setColorAt(1.0, QColor(167, 169, 172));
    return QBrush(gradient);
}
} // namespace

cChannelColourSelectWidget::cChannelColourSelectWidget(QWidget* parent)
    : QWidget(parent), mRadioContainer(new cRadioButtonContainer(this))
{
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
    {
        cSwitchWidget* button = new cSwitchWidget(this);
        button->SetNumberOfStates(2);
        button->SetState(0);
        button->setObjectName(QStringLiteral("mColourSelectButton%1").arg(index));
        QGraphicsDropShadowEffect* glow = new QGraphicsDropShadowEffect(button);
        glow->setColor(QColor(255, 255, 255, 255));
        glow->setBlurRadius(20.0);
        glow->setOffset(0, 0);
        glow->setEnabled(false);
        button->setGraphicsEffect(glow);
        mRadioContainer->AddButton(button);
        mButtons[size_t(index)] = button;
    }
    connect(mRadioContainer, &cRadioButtonContainer::SelectedIndexChanged, this,
            &cChannelColourSelectWidget::RadioSelectionChanged);
    connect(mRadioContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), this,
            &cChannelColourSelectWidget::UserRadioSelection);
    CreateColourButtons();
}

// The buttons only point at the image sets; nothing paints while both go.
cChannelColourSelectWidget::~cChannelColourSelectWidget() = default;

void cChannelColourSelectWidget::SetSelectedColour(eLCDBacklightColours Colour)
{
    if (Colour < 0 || Colour >= NUMBER_OF_COLOURS)
    {
        TRACE_ERROR("Channel colour %d out of range", int(Colour));
        for (cSwitchWidget* button : mButtons)
        {
            button->SetState(0);
        }
        SetGlow(-1);
        return;
    }
    mRadioContainer->SetSelectedButtonIndex(UBYTE(Colour));
    // After an out-of-range colour the container still holds its last index.
    mButtons[size_t(Colour)]->SetState(1);
    SetGlow(Colour);
}

eLCDBacklightColours cChannelColourSelectWidget::GetSelectedColour() const
{
    return eLCDBacklightColours(mRadioContainer->GetSelectedIndex());
}

bool cChannelColourSelectWidget::IsGlowing(int Index) const
{
    const QGraphicsDropShadowEffect* glow =
        Index >= 0 && Index < NUMBER_OF_COLOURS ? Glow(mButtons[size_t(Index)]) : nullptr;
    return glow != nullptr && glow->isEnabled();
}

void cChannelColourSelectWidget::SetGlow(int Index)
{
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
    {
        if (QGraphicsDropShadowEffect* glow = Glow(mButtons[size_t(index)]))
        {
            glow->setEnabled(index == Index);
        }
    }
}

void cChannelColourSelectWidget::SetButtonSize(int Size)
{
    setFixedSize(8 * Size + 55, Size + 20);
}

QSize cChannelColourSelectWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cChannelColourSelectWidget::minimumSizeHint() const
{
    const double s = cScreenScaling::GetScalingFactor();
    return QSize(qRound(355 * s), qRound(40 * s));
}

void cChannelColourSelectWidget::resizeEvent(QResizeEvent*)
{
    CreateColourButtons();
}

void cChannelColourSelectWidget::UserRadioSelection(UBYTE Index)
{
    if (Index >= NUMBER_OF_COLOURS)
    {
        TRACE_ERROR("Too many buttons");
        return;
    }
    emit UserColourSelection(BUTTON_COLOURS[Index]);
}

void cChannelColourSelectWidget::RadioSelectionChanged(UBYTE Index)
{
    if (Index >= NUMBER_OF_COLOURS)
    {
        TRACE_ERROR("Too many buttons");
        return;
    }
    emit ColourSelectionChanged(BUTTON_COLOURS[Index]);
}

void cChannelColourSelectWidget::CreateColourButtons()
{
    const double s = cScreenScaling::GetScalingFactor();
    mButtonWidth = int((width() - 35 * s - 20 * s) * 0.125);
    mButtonHeight = int(height() - 20 * s);
    // The old sets go here; each button takes its new one before anything paints.
    CreateSwitchImages();
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
    {
        cSwitchWidget* button = mButtons[size_t(index)];
        button->SetSwitchImages(mImageSets[size_t(index)].get());
        button->setFixedSize(qMax(mButtonWidth, 0), qMax(mButtonHeight, 0));
        button->move(int(mButtonWidth * index + index * 5 * s + 10 * s), int(10 * s));
    }
}

void cChannelColourSelectWidget::CreateSwitchImages()
{
    for (int index = 0; index < NUMBER_OF_COLOURS; ++index)
    {
        const QColor colour = cProjectUIUtility::GetQColour(BUTTON_COLOURS[index]);
        mUnselectedImages[size_t(index)] = CreateColourButtonPixmap(colour, 0);
        mSelectedImages[size_t(index)] = CreateColourButtonPixmap(colour, 1);
        auto images = std::make_unique<cSwitchImages>(2);
        images->SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, mUnselectedImages[size_t(index)]);
        images->SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, mSelectedImages[size_t(index)]);
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images.get(), 0.95f);
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images.get());
        mImageSets[size_t(index)] = std::move(images);
    }
}

QImage cChannelColourSelectWidget::CreateColourButtonPixmap(QColor Colour, int Kind) const
{
    if (mButtonWidth <= 0 || mButtonHeight <= 0)
    {
        return QImage();
    }
    QImage image(mButtonWidth, mButtonHeight, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 0, 0));
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    const double s = cScreenScaling::GetScalingFactor();
    const double outline = Kind == 0 ? s : Kind == 1 ? 2 * s : 0.0;
    painter.setPen(QPen(SilverBrush(image.size()), outline, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Colour);
    painter.drawEllipse(QRectF(outline, outline, image.width() - 2 * outline, image.height() - 2 * outline));
    return image;
}
