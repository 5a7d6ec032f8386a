#include "QZTQtGUIComponents/PopupMessage.h"

#include "QZTQtGUIComponents/LayeredParent.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Trace.h"

#include <QPointer>

#include <cmath>

namespace
{
struct sButtonSizeClass
{
    SLONG mBelowWidth;
    int mWidth;
};
// Nominal widths below mBelowWidth get mWidth; wider ones the last class.
constexpr sButtonSizeClass BUTTON_SIZE_CLASSES[] = {{80, 84}, {106, 110}, {136, 140}};
constexpr int WIDEST_BUTTON = 180;

sFontStyle WhiteTextStyle(cFontManager::eFont Font)
{
    const cFontManager* fonts = cFontManager::Instance();
    return {&fonts->GetScaledFont(Font), &fonts->mWhite};
}
} // namespace

int cPopupMessage::Scaled(int Pixels)
{
    return int(std::lround(Pixels * cScreenScaling::GetScalingFactor()));
}

cPopupMessage::cPopupMessage(QWidget* parent, const QString& Title, const QString& Text, const sButtonDetail* Buttons,
                             eMessageIcon Icon, bool Compact, QWidget* Receiver)
    : QWidget(parent), mIcon(Icon), mPanel(new cStyledPanel(this)),
      mTitle(new cTextDisplay(Title, WhiteTextStyle(cFontManager::ARIAL_16_BOLD), mPanel)),
      mText(new cTextDisplay(Text, WhiteTextStyle(cFontManager::ARIAL_12), mPanel))
{
    setObjectName(Title + QStringLiteral("Popup"));
    hide();
    mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    mTitle->SetAlignment(Qt::AlignCenter);
    mText->SetAlignment(Qt::AlignCenter);
    if (Buttons == nullptr)
    {
        TRACE_ERROR("Popup %s given no buttons", qPrintable(Title));
    }
    else
    {
        for (int index = 0; index < POPUP_BUTTON_COUNT; ++index)
        {
            AddButton(Buttons[index]);
        }
    }
    ConnectReceiver(Receiver != nullptr ? Receiver : parent);
    if (Compact)
    {
        SetScreenDimensions(Scaled(COMPACT_SCREEN_WIDTH), Scaled(COMPACT_SCREEN_HEIGHT));
    }
    else
    {
        SetScreenDimensions(Scaled(FULL_SCREEN_WIDTH), Scaled(FULL_SCREEN_HEIGHT));
    }
}

cPopupMessage::cPopupMessage(cLayeredParent* parent, const QString& Title, const QString& Text,
                             const sButtonDetail* Buttons, eMessageIcon Icon, bool Compact, bool Blocking,
                             QWidget* Receiver, bool)
    : cPopupMessage(dynamic_cast<QWidget*>(parent), Title, Text, Buttons, Icon, Compact, Receiver)
{
    mLayeredParent = parent;
    mLocalLayer = Compact;
    mBlocking = Blocking;
}

QSize cPopupMessage::GetButtonSize(SLONG Width)
{
    int buttonWidth = WIDEST_BUTTON;
    for (const sButtonSizeClass& sizeClass : BUTTON_SIZE_CLASSES)
    {
        if (Width < sizeClass.mBelowWidth)
        {
            buttonWidth = sizeClass.mWidth;
            break;
        }
    }
    return QSize(Scaled(buttonWidth), Scaled(BUTTON_HEIGHT));
}

void cPopupMessage::AddButton(const sButtonDetail& Detail)
{
    if (Detail.mText.isEmpty())
    {
        return;
    }
    cSwitchWidget* button = new cSwitchWidget(mPanel);
    button->setObjectName(Detail.mText);
    SetSwitchStyleAndFonts(button, Detail.mStyle);
    button->SetLabelText(Detail.mText);
    button->setFixedSize(GetButtonSize(Detail.mWidth));
    const eMessageResult result = Detail.mResult;
    connect(button, &cSwitchWidget::Released, this, [this, result]() { ReportResult(result); });
    mButtons.append(button);
}

void cPopupMessage::ConnectReceiver(QObject* Receiver)
{
    if (Receiver == nullptr)
    {
        return;
    }
    if (Receiver->metaObject()->indexOfSlot("PopupResult(cPopupMessage*,eMessageResult)") < 0)
    {
        TRACE_ERROR("%s has no PopupResult slot", qPrintable(Receiver->objectName()));
        return;
    }
    connect(this, SIGNAL(PopupResult(cPopupMessage*, eMessageResult)), Receiver,
            SLOT(PopupResult(cPopupMessage*, eMessageResult)));
}

void cPopupMessage::ReportResult(eMessageResult Result)
{
    // The receiver may delete the popup with its form.
    const QPointer<cPopupMessage> self(this);
    emit PopupResult(this, Result);
    if (self != nullptr && mLayeredParent != nullptr)
    {
        Close();
    }
}

void cPopupMessage::Display()
{
    if (mLayeredParent != nullptr)
    {
        Display(UI_LAYER_POPUP);
        return;
    }
    show();
    raise();
}

void cPopupMessage::Display(eUILayer Layer)
{
    if (mLayeredParent == nullptr)
    {
        Display();
        return;
    }
    if (mLocalLayer)
    {
        mLayeredParent->AddToLocalLayer(this, geometry(), Layer, mBlocking);
    }
    else
    {
        mLayeredParent->AddToGlobalLayer(this, geometry(), Layer, mBlocking);
    }
    mDisplaying = true;
}

void cPopupMessage::Close()
{
    if (mLayeredParent == nullptr)
    {
        hide();
    }
    else if (mLocalLayer)
    {
        mLayeredParent->RemoveFromLocalLayer(this);
    }
    else
    {
        mLayeredParent->RemoveFromGlobalLayer(this);
    }
    mDisplaying = false;
}

void cPopupMessage::SetScreenDimensions(int Width, int Height)
{
    setFixedSize(Width, Height);
    LayOut();
}

void cPopupMessage::LayOut()
{
    const QSize boxSize(Scaled(BOX_WIDTH), Scaled(BOX_HEIGHT));
    mPanel->setGeometry(QRect(QPoint((width() - boxSize.width()) / 2, (height() - boxSize.height()) / 2), boxSize));
    const int margin = Scaled(MARGIN);
    const int buttonTop = boxSize.height() - margin - Scaled(BUTTON_HEIGHT);
    mTitle->setGeometry(margin, margin, boxSize.width() - 2 * margin, Scaled(TITLE_HEIGHT));
    const int textTop = mTitle->geometry().bottom() + margin;
    mText->setGeometry(margin, textTop, boxSize.width() - 2 * margin, buttonTop - margin - textTop);

    const int spacing = Scaled(BUTTON_SPACING);
    int rowWidth = 0;
    for (const cSwitchWidget* button : qAsConst(mButtons))
    {
        rowWidth += button->width() + spacing;
    }
    int left = (boxSize.width() - rowWidth + spacing) / 2;
    for (cSwitchWidget* button : qAsConst(mButtons))
    {
        button->move(left, buttonTop);
        left += button->width() + spacing;
    }
}
