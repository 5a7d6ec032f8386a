#include "TouchScreen/Core/NameAndColourPopup.h"

#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/ChannelManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/PermissionBlockingWidget.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/ChannelColourSelectWidget.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/NameColourPermission.h"
#include "TouchScreen/Core/NameEditWidget.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UILayer.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Core/XcbHelper.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

struct cNameAndColourPopup::sWidgets
{
    cStyledPanel* mMainPanel = nullptr;
    cStyledPanel* mColourPanel = nullptr;
    cStyledPanel* mNameAndColourPanel = nullptr;
    cTextDisplay* mNameDisplay = nullptr;
    cChannelColourSelectWidget* mColourSelect = nullptr;
    cSwitchWidget* mBackSwitch = nullptr;
    cNameEditWidget* mChannelNameWidget = nullptr;
    cSwitchWidget* mPrevButton = nullptr;
    cSwitchWidget* mNextButton = nullptr;
};

namespace
{
QString ButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

cStyledPanel* NewPanel(QWidget* parent, const char* name, const char* style)
{
    cStyledPanel* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->SetStyle(QString::fromLatin1(style), true);
    return panel;
}

cChannelManager* Channels()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}
} // namespace

cNameAndColourPopup::cNameAndColourPopup(QWidget* parent, bool PrevNextEnabled)
    : cSquishableWidget(parent), mWidgets(std::make_unique<sWidgets>()), mPrevNextEnabled(PrevNextEnabled)
{
    SetSquishable(true);
    SetSquishNominalParent(true);
    SetHelpKey(QStringLiteral("NameAndColourPopup"));
    hide();
}

cNameAndColourPopup::~cNameAndColourPopup() = default;

void cNameAndColourPopup::SetFormBase(cFormBase* Form)
{
    mForm = Form;
    CreateUI();
    mReady = true;
}

cSwitchWidget* cNameAndColourPopup::NewButton(QWidget* parent, const char* name, const char* style,
                                              const QString& label)
{
    cSwitchWidget* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->SetMomentary(true);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    return button;
}

void cNameAndColourPopup::CreateUI()
{
    sWidgets& w = *mWidgets;
    QVBoxLayout* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    w.mMainPanel = NewPanel(this, "mMainPanel", "GREY_BLUE_BACKGROUND_SILVER_BORDER");
    w.mMainPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    verticalLayout->addWidget(w.mMainPanel);

    QVBoxLayout* innerLayout = new QVBoxLayout(w.mMainPanel);
    innerLayout->setObjectName(QStringLiteral("InnerLayout"));
    innerLayout->setSpacing(5);
    innerLayout->setContentsMargins(5, 5, 5, 5);
    w.mColourPanel = NewPanel(w.mMainPanel, "mColourPanel", "INSET");
    innerLayout->addWidget(w.mColourPanel);
    QHBoxLayout* colourLayout = new QHBoxLayout(w.mColourPanel);
    colourLayout->setObjectName(QStringLiteral("horizontalLayout_3"));

    w.mNameAndColourPanel = NewPanel(w.mColourPanel, "mNameAndColourPanel", "DEFAULT");
    w.mNameAndColourPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    w.mNameAndColourPanel->setMinimumWidth(164);
    w.mNameAndColourPanel->setMaximumWidth(174);
    w.mNameAndColourPanel->SetForeground(QColor(255, 255, 255));
    colourLayout->addWidget(w.mNameAndColourPanel);
    QHBoxLayout* nameLayout = new QHBoxLayout(w.mNameAndColourPanel);
    nameLayout->setObjectName(QStringLiteral("horizontalLayout"));
    nameLayout->setSpacing(0);
    nameLayout->setContentsMargins(5, 5, 5, 5);
    w.mNameDisplay = new cTextDisplay(w.mNameAndColourPanel);
    w.mNameDisplay->setObjectName(QStringLiteral("mNameDisplay"));
    w.mNameDisplay->SetSquishable(true);
    w.mNameDisplay->SetAlignment(Qt::AlignCenter);
    if (const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance())
    {
        w.mNameDisplay->SetFontStyle(fonts->GetFontStyle(TS_FONT_HEADING));
    }
    w.mNameDisplay->SetText(TitleString());
    nameLayout->addWidget(w.mNameDisplay);

    w.mColourSelect = new cChannelColourSelectWidget(w.mColourPanel);
    w.mColourSelect->setObjectName(QStringLiteral("mColourSelect"));
    w.mColourSelect->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    w.mColourSelect->setMinimumSize(435, 50);
    w.mColourSelect->setFixedSize(455, 70);
    connect(w.mColourSelect, &cChannelColourSelectWidget::UserColourSelection, this,
            &cNameAndColourPopup::ColourSelectionChange);
    colourLayout->addWidget(w.mColourSelect);
    colourLayout->addStretch();

    w.mBackSwitch = NewButton(w.mColourPanel, "mBackSwitch", "MOMENTARY_RED", ButtonLabel("Close"));
    w.mBackSwitch->setFixedSize(55, 30);
    connect(w.mBackSwitch, &cSwitchWidget::Released, this, &cNameAndColourPopup::BackSwitchPressed);
    colourLayout->addWidget(w.mBackSwitch);

    w.mChannelNameWidget = new cNameEditWidget(w.mMainPanel);
    w.mChannelNameWidget->setObjectName(QStringLiteral("mChannelNameWidget"));
    w.mChannelNameWidget->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    w.mChannelNameWidget->setMinimumSize(722, 410);
    w.mChannelNameWidget->SetQuickNameType(QUICK_NAME_TYPE_CHANNEL);
    connect(w.mChannelNameWidget, &cNameEditWidget::NameApplied, this, &cNameAndColourPopup::Apply);
    connect(w.mChannelNameWidget, &cNameEditWidget::Close, this, &cNameAndColourPopup::Close);
    connect(w.mChannelNameWidget, &cNameEditWidget::TabPressed, this, &cNameAndColourPopup::TabPressed);
    connect(w.mChannelNameWidget, &cNameEditWidget::BacktabPressed, this, &cNameAndColourPopup::BacktabPressed);
    connect(w.mChannelNameWidget, &cNameEditWidget::FocusNotRequired, this,
            [this]()
            {
                if (cUserInterfaceDialog* dialog = mForm != nullptr ? mForm->GetUserInterfaceDialog() : nullptr)
                {
                    emit dialog->TopLevelFocusRequested();
                }
            });
    innerLayout->addWidget(w.mChannelNameWidget);

    QHBoxLayout* prevNextLayout = new QHBoxLayout();
    prevNextLayout->setObjectName(QStringLiteral("mPrevNextLayout"));
    w.mPrevButton = NewButton(w.mMainPanel, "mPrevButton", "MOMENTARY_BLUE", ButtonLabel("<<"));
    w.mPrevButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    w.mPrevButton->setMinimumSize(70, 35);
    w.mNextButton = NewButton(w.mMainPanel, "mNextButton", "MOMENTARY_BLUE", ButtonLabel(">>"));
    w.mNextButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    w.mNextButton->setMinimumSize(70, 35);
    prevNextLayout->addWidget(w.mPrevButton);
    prevNextLayout->addStretch();
    prevNextLayout->addWidget(w.mNextButton);
    innerLayout->addLayout(prevNextLayout);
    connect(w.mPrevButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::PrevSwitchPressed);
    connect(w.mNextButton, &cSwitchWidget::Released, this, &cNameAndColourPopup::NextSwitchPressed);
    w.mPrevButton->setVisible(mPrevNextEnabled);
    w.mNextButton->setVisible(mPrevNextEnabled);

    setFixedHeight(mPrevNextEnabled ? HEIGHT_WITH_PREV_NEXT : HEIGHT_WITHOUT_PREV_NEXT);
    setFixedWidth(POPUP_WIDTH);
    w.mChannelNameWidget->SetQuickNameWidth(750);

    cQZTScreenScaling::ScaleWidgetUIChildren(this);
    cQZTScreenScaling::ScaleWidget(this);
    const double factor = cScreenScaling::GetScalingFactor();
    mLayerRect =
        QRect(int(1024 * factor * 0.5 - width() / 2), int(768 * factor * 0.5 - height() / 2), width(), height());
}

QString cNameAndColourPopup::TitleString() const
{
    if (mChannel == nullptr)
    {
        return QString();
    }
    const eChannelStripType type = mChannel->GetChannelStripType();
    const int number = mChannel->GetChannelStripTypeNumber();
    QString second;
    if (mChannel->IsMain())
    {
        second = cProjectUIUtility::GetMainChannelTypeDescription(UBYTE(number));
    }
    else if (mChannel->IsPAFL())
    {
        second = cProjectUIUtility::GetChannelTypeShortName(type, true);
    }
    else
    {
        const QString numberText =
            type == INPUT_CHANNEL && mChannel->IsStereo()
                ? QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                              "Stereo channel separator - %1:Left channel number, %2:Right "
                                              "channel number")
                      .arg(number + 1)
                      .arg(number + 2)
                : QStringLiteral("%1").arg(number + 1);
        second = QStringLiteral("%1 ").arg(cProjectUIUtility::GetChannelTypeShortName(type, true)) + numberText;
    }
    return mChannel->GetName() + QStringLiteral("\n") + second;
}

cNameEditWidget* cNameAndColourPopup::GetNameEditWidget() const
{
    return mWidgets->mChannelNameWidget;
}

cChannelColourSelectWidget* cNameAndColourPopup::GetColourSelect() const
{
    return mWidgets->mColourSelect;
}

cChannel* cNameAndColourPopup::GetChannel() const
{
    return mChannel;
}

void cNameAndColourPopup::RefreshTitle()
{
    if (mWidgets->mNameDisplay != nullptr)
    {
        mWidgets->mNameDisplay->SetText(TitleString());
    }
}

void cNameAndColourPopup::ShowChannelName()
{
    if (mChannel != nullptr && mWidgets->mChannelNameWidget != nullptr)
    {
        mWidgets->mChannelNameWidget->SetText(mChannel->GetName());
    }
}

void cNameAndColourPopup::ChangeChannel(cChannel* Channel)
{
    if (Channel == nullptr || !mReady)
    {
        return;
    }
    sWidgets& w = *mWidgets;
    mChannel = Channel;
    RefreshTitle();
    w.mNameAndColourPanel->SetForeground(Channel->GetQColour());
    w.mColourSelect->SetSelectedColour(Channel->GetColour());
    ShowChannelName();
    if (Channel->IsPAFL())
    {
        w.mChannelNameWidget->hide();
        setFixedHeight(int(MONITOR_HEIGHT * cScreenScaling::GetScalingFactor()));
    }
    else
    {
        w.mChannelNameWidget->show();
        setFixedHeight(PopupHeight());
    }
}

int cNameAndColourPopup::PopupHeight() const
{
    const bool prevNext = !mWidgets->mPrevButton->isHidden();
    return int((prevNext ? HEIGHT_WITH_PREV_NEXT : HEIGHT_WITHOUT_PREV_NEXT) * cScreenScaling::GetScalingFactor());
}

bool cNameAndColourPopup::IsPrevNextShown() const
{
    return mWidgets->mPrevButton != nullptr && mWidgets->mPrevButton->isVisible();
}

void cNameAndColourPopup::ChannelNameChanged(QString, cChannel* Channel)
{
    if (Channel == nullptr || Channel != mChannel)
    {
        return;
    }
    RefreshTitle();
    ShowChannelName();
}

void cNameAndColourPopup::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel)
{
    if (Channel == nullptr || Channel != mChannel || !mReady)
    {
        return;
    }
    mWidgets->mNameAndColourPanel->SetForeground(Colour);
    mWidgets->mColourSelect->SetSelectedColour(LCDColour);
}

bool cNameAndColourPopup::MayChangeChannel()
{
    const eUserPermissions permission = GetNameAndColourPermission(mChannel->GetChannelStripType());
    if (permission == NUMBER_OF_USER_PERMISSIONS || cPermissionBlockingWidget::IsPermissionHeld(permission))
    {
        return true;
    }
    TRACE_NOTIFICATION("Name and colour of %s refused without permission %d", qPrintable(mChannel->GetName()),
                       int(permission));
    if (mForm != nullptr)
    {
        mForm->PermissionBlocked();
    }
    return false;
}

void cNameAndColourPopup::Apply(QString Text)
{
    Text.truncate(NAME_LENGTH);
    if (mChannel != nullptr && MayChangeChannel())
    {
        mChannel->SetName(Text);
    }
    RefreshTitle();
}

void cNameAndColourPopup::ResetName()
{
    if (mChannel != nullptr && MayChangeChannel())
    {
        mChannel->ResetName();
    }
}

void cNameAndColourPopup::ColourSelectionChange(eLCDBacklightColours Colour)
{
    if (mChannel == nullptr || !MayChangeChannel())
    {
        // The buttons go back to the channel's own colour.
        if (mChannel != nullptr)
        {
            mWidgets->mColourSelect->SetSelectedColour(mChannel->GetColour());
        }
        return;
    }
    mColour = Colour;
    mChannel->SetColour(Colour);
    mWidgets->mColourSelect->SetSelectedColour(Colour);
    mWidgets->mNameAndColourPanel->SetForeground(cProjectUIUtility::GetQColour(Colour));
}

void cNameAndColourPopup::Step(bool Forward)
{
    const cChannelManager* channels = Channels();
    mWidgets->mChannelNameWidget->Apply();
    if (channels != nullptr && mChannel != nullptr)
    {
        ChangeChannel(Forward ? channels->GetNextChannel(mChannel) : channels->GetPreviousChannel(mChannel));
    }
}

void cNameAndColourPopup::PrevSwitchPressed()
{
    Step(false);
}

void cNameAndColourPopup::NextSwitchPressed()
{
    Step(true);
}

void cNameAndColourPopup::TabPressed()
{
    if (mWidgets->mNextButton != nullptr && mWidgets->mNextButton->isVisible())
    {
        Step(true);
    }
    if (cUserInterfaceDialog* dialog = mForm != nullptr ? mForm->GetUserInterfaceDialog() : nullptr)
    {
        emit dialog->TabPressed();
    }
}

void cNameAndColourPopup::BacktabPressed()
{
    if (mWidgets->mPrevButton != nullptr && mWidgets->mPrevButton->isVisible())
    {
        Step(false);
    }
    if (cUserInterfaceDialog* dialog = mForm != nullptr ? mForm->GetUserInterfaceDialog() : nullptr)
    {
        emit dialog->BacktabPressed();
    }
}

void cNameAndColourPopup::EnablePrevNext(bool On)
{
    mWidgets->mPrevButton->setVisible(On);
    mWidgets->mNextButton->setVisible(On);
    setFixedHeight(int(cScreenScaling::GetScalingFactor() * (On ? HEIGHT_WITH_PREV_NEXT : HEIGHT_WITHOUT_PREV_NEXT)));
    cDrawingUtility::Update(this);
}

void cNameAndColourPopup::resizeEvent(QResizeEvent* event)
{
    cSquishableWidget::resizeEvent(event);
    const double factor = cScreenScaling::GetScalingFactor();
    const int h = int(factor * (IsPrevNextShown() ? HEIGHT_WITH_PREV_NEXT : HEIGHT_WITHOUT_PREV_NEXT));
    mLayerRect = QRect(int(1024 * factor * 0.5 - width() / 2), int(768 * factor * 0.5 - h / 2), width(), h);
}

void cNameAndColourPopup::Display()
{
    if (mForm == nullptr || mShown)
    {
        return;
    }
    mShown = true;
    mForm->AddToGlobalLayer(this, mLayerRect, UI_LAYER_KEYBOARD, true);
    cXcbHelper::ActivateWindow(this);
    show();
}

void cNameAndColourPopup::Close()
{
    if (mForm == nullptr || !mShown)
    {
        return;
    }
    mShown = false;
    hide();
    // A dialog that is going has taken its global layer with it.
    if (mForm->GetUserInterfaceDialog() != nullptr)
    {
        mForm->RemoveFromGlobalLayer(this);
    }
}

void cNameAndColourPopup::BackSwitchPressed()
{
    Close();
}

void cNameAndColourPopup::ExternalCloseRequest(QPoint Point)
{
    if (!mLayerRect.contains(Point))
    {
        Close();
    }
}
