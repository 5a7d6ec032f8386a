#include "TouchScreen/Core/ChannelIndicationToolbarWidget.h"

#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/PermissionBlockingWidget.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/ChannelToolbarFonts.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/NameAndColourPopup.h"
#include "TouchScreen/Core/NameColourPermission.h"

#include <QCoreApplication>
#include <QMouseEvent>

cColouredWidget* cChannelIndicationToolbarWidget::NewUnderlay(QWidget* parent, int radius)
{
    cColouredWidget* underlay = new cColouredWidget(parent, UNDERLAY);
    underlay->SetCornerRadius(radius, 0);
    underlay->SetRoundedCornerFlags(ALL_CORNERS);
    underlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    return underlay;
}

int cChannelIndicationToolbarWidget::UnderlayWidth(const sFontStyle& style, const QString& text)
{
    const double s = cScreenScaling::GetScalingFactor();
    return int(qMax(cChannelToolbarFonts::TextWidth(style, text) + 4 * s, TILE_WIDTH * s * 0.66));
}

cChannelIndicationToolbarWidget::cChannelIndicationToolbarWidget(cFormBase* Form) : cSquishableWidget(Form), mForm(Form)
{
    setObjectName(QStringLiteral("ChannelIndicationToolbarWidget"));
    SetSquishable(true);
    SetSquishNominalParent(true);
    CreateUI();
    ConnectSignalSlots();
}

cChannelIndicationToolbarWidget::~cChannelIndicationToolbarWidget()
{
    ClosePopupIfShown();
    delete mPopup;
}

cNameAndColourPopup* cChannelIndicationToolbarWidget::GetPopup() const
{
    return mPopup;
}

void cChannelIndicationToolbarWidget::CreateUI()
{
    const double s = cScreenScaling::GetScalingFactor();
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("NorthWestPanel"));
    mPanel->SetStyle(QStringLiteral("NORTH_WEST_MAIN"), true);
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignCenter);
    mPanel->setGeometry(0, 0, int(TILE_WIDTH * s), int(TILE_HEIGHT * s));
    // A tap anywhere on the tile is the tile's own.
    mPanel->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(mPanel->size());

    mNameUnderlay = NewUnderlay(mPanel, int(6 * s));
    mTypeUnderlay = NewUnderlay(mPanel, int(6 * s));

    mNameLabel = new cTextDisplay(QString(), cChannelToolbarFonts::Name(), mPanel);
    mNameLabel->setObjectName(QStringLiteral("North West Channel Name Label"));
    mNameLabel->SetAlignment(Qt::AlignCenter);
    mNameLabel->setGeometry(0, 0, int(TILE_WIDTH * s), int(27 * s));
    mTypeLabel = new cTextDisplay(QString(), cChannelToolbarFonts::Type(), mPanel);
    mTypeLabel->setObjectName(QStringLiteral("North West Channel Type Label"));
    mTypeLabel->SetAlignment(Qt::AlignCenter);
    mTypeLabel->setGeometry(0, int(25 * s), int(TILE_WIDTH * s), int(26 * s));

    mPopup = new cNameAndColourPopup(this, false);
    mPopup->setObjectName(QStringLiteral("NW Name and Colour"));
    mPopup->SetFormBase(mForm);

    mPermissionOverlay = new cPermissionBlockingWidget(this, mForm, true);
    mPermissionOverlay->Init(USER_PERMISSION_INPUT_NAME_AND_COLOUR);
    mPermissionOverlay->SetWillCreatePopup(false);
    mPanel->show();
}

void cChannelIndicationToolbarWidget::ConnectSignalSlots()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
    {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cChannelIndicationToolbarWidget::ChangeChannel);
    }
    ChangeChannel(holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr);
    if (mForm != nullptr)
    {
        connect(mPermissionOverlay, &cBlockingWidget::PermissionBlocked, mForm, &cFormBase::PermissionBlocked);
    }
}

cChannel* cChannelIndicationToolbarWidget::GetChannel() const
{
    return mChannel;
}

QString cChannelIndicationToolbarWidget::GetNameText() const
{
    return mNameLabel->GetText();
}

QString cChannelIndicationToolbarWidget::GetTypeText() const
{
    return mTypeLabel->GetText();
}

QRect cChannelIndicationToolbarWidget::GetNameUnderlayGeometry() const
{
    return mNameUnderlay->isHidden() ? QRect() : mNameUnderlay->geometry();
}

bool cChannelIndicationToolbarWidget::IsBlocked() const
{
    return mPermissionOverlay->GetBlockingEnabled();
}

void cChannelIndicationToolbarWidget::ChangeChannel(cChannel* Channel)
{
    if (mChannel != nullptr)
    {
        disconnect(mChannel, nullptr, this, nullptr);
    }
    mChannel = Channel;
    SetUIFromChannel(Channel);
    ChangePermissionsBlockChannel(Channel);
    mPopup->ChangeChannel(Channel);
    if (IsBlocked())
    {
        ClosePopupIfShown();
    }
    if (Channel != nullptr)
    {
        connect(Channel, &cChannel::ChannelNameChanged, this, &cChannelIndicationToolbarWidget::ChannelNameChanged);
        connect(Channel, &cChannel::ChannelColourChanged, this, &cChannelIndicationToolbarWidget::ChannelColourChanged);
        connect(Channel, &cChannel::ChannelNumberStringChanged, this,
                &cChannelIndicationToolbarWidget::ChannelNumberStringChanged);
    }
}

QString cChannelIndicationToolbarWidget::TypeAndNumber(const QString& NumberText) const
{
    return QCoreApplication::translate("cChannelIndicationToolbarWidget", "%1 %2", "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(mChannel->GetChannelStripType(), true), NumberText);
}

void cChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* Channel)
{
    if (Channel == nullptr)
    {
        mNameLabel->SetText(QString());
        mTypeLabel->SetText(QString());
        SetPanelColour(EMPTY_TILE);
        mNameUnderlay->hide();
        mTypeUnderlay->hide();
        show();
        ClosePopupIfShown();
        return;
    }
    mNameLabel->SetText(Channel->GetName());
    mTypeLabel->SetText(Channel->IsMain()
                            ? cProjectUIUtility::GetMainChannelTypeDescription(Channel->GetChannelStripTypeNumber())
                            : TypeAndNumber(Channel->GetChannelNumberString()));
    SetTextUnderlayGeometry();
    SetPanelColour(Channel->GetQColour());
    show();
}

void cChannelIndicationToolbarWidget::SetPanelColour(QColor Colour)
{
    mPanelColour = Colour;
    mPanel->SetBackground(Colour);
}

void cChannelIndicationToolbarWidget::ChangePermissionsBlockChannel(cChannel* Channel)
{
    const eUserPermissions permission =
        Channel != nullptr ? GetNameAndColourPermission(Channel->GetChannelStripType()) : NUMBER_OF_USER_PERMISSIONS;
    if (permission == NUMBER_OF_USER_PERMISSIONS)
    {
        mPermissionOverlay->SetEnabled(false);
        return;
    }
    mPermissionOverlay->SetPermission(permission);
    mPermissionOverlay->SetEnabled(true);
}

void cChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int nameWidth = UnderlayWidth(mNameLabel->GetFontStyle(), mNameLabel->GetText());
    const int typeWidth = UnderlayWidth(mTypeLabel->GetFontStyle(), mTypeLabel->GetText());
    mNameUnderlay->setGeometry(int((TILE_WIDTH * s - 2 * s - nameWidth) * 0.5), int(4 * s), nameWidth, int(20 * s));
    mTypeUnderlay->setGeometry(int((TILE_WIDTH * s - 2 * s - typeWidth) * 0.5), int(27 * s), typeWidth, int(22 * s));
    mNameUnderlay->show();
    mTypeUnderlay->show();
}

void cChannelIndicationToolbarWidget::ChannelNameChanged(QString NewName, cChannel* Channel)
{
    mNameLabel->SetText(NewName);
    SetTextUnderlayGeometry();
    mPopup->ChannelNameChanged(NewName, Channel);
}

void cChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour,
                                                           cChannel* Channel)
{
    SetPanelColour(Colour);
    mPopup->ChannelColourChanged(LCDColour, Colour, Channel);
}

void cChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    mTypeLabel->SetText(mChannel != nullptr ? TypeAndNumber(NumberString) : QString());
    SetTextUnderlayGeometry();
}

void cChannelIndicationToolbarWidget::ShowNameAndColourPopup()
{
    if (mChannel == nullptr || IsBlocked())
    {
        return;
    }
    mPopup->ChannelNameChanged(mChannel->GetName(), mChannel);
    mPopup->Display();
}

void cChannelIndicationToolbarWidget::ChangeNameAndColourPopupChannel(cChannel* Channel)
{
    mPopup->ChangeChannel(Channel);
    if (IsBlocked())
    {
        ClosePopupIfShown();
    }
}

void cChannelIndicationToolbarWidget::ClosePopupIfShown()
{
    if (mPopup != nullptr && mPopup->IsShown())
    {
        mPopup->Close();
    }
}

void cChannelIndicationToolbarWidget::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void cChannelIndicationToolbarWidget::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    ShowNameAndColourPopup();
}
