#include "TouchScreen/Core/MixChannelIndicationToolbarWidget.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/Channel.h"
#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/TVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Syscall.h"
#include "TouchScreen/Core/ChannelToolbarFonts.h"

#include <QCoreApplication>

namespace
{
constexpr int TILE_WIDTH = 112;
constexpr int TILE_HEIGHT = 55;
const QColor EMPTY_TILE(45, 45, 45);
const QColor UNDERLAY(0, 0, 0, 64);
constexpr int ALL_CORNERS = 15;

cColouredWidget* NewRectangle(QWidget* parent, QColor colour, int radius, QRect geometry)
{
    cColouredWidget* rectangle = new cColouredWidget(parent, colour);
    rectangle->SetCornerRadius(radius, 0);
    rectangle->SetRoundedCornerFlags(ALL_CORNERS);
    rectangle->setAttribute(Qt::WA_TransparentForMouseEvents);
    rectangle->setGeometry(geometry);
    return rectangle;
}

cTextDisplay* NewLabel(QWidget* parent, const QString& text, const sFontStyle& style, QRect geometry)
{
    cTextDisplay* label = new cTextDisplay(text, style, parent);
    label->SetAlignment(Qt::AlignCenter);
    label->setGeometry(geometry);
    return label;
}

int UnderlayWidth(const cTextDisplay* label)
{
    const double s = cScreenScaling::GetScalingFactor();
    return int(
        qMax(cChannelToolbarFonts::TextWidth(label->GetFontStyle(), label->GetText()) + 4 * s, TILE_WIDTH * s * 0.66));
}

QByteArray SpillSourceName()
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const QByteArray prefix = surface != nullptr ? QByteArray(surface->GetUnitPrefix()) : QByteArray();
    return prefix + cMixChannelIndicationToolbarWidget::SPILL_SOURCE_NAME;
}
} // namespace

cMixChannelIndicationToolbarWidget::cMixChannelIndicationToolbarWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixChannelIndicationToolbarWidget"));
    {
        cSyscallLocker lock;
        mSpillDriver = std::make_unique<cQtSignalSlotSwitchDriver>(SPILL_ACTIVE_NAME, 50, true);
    }
    mSpillIsDCA = false;
    mSpillActive = false;
    CreateUI();
    ConnectSignalSlots();
    // Whether a spill is active on the surface.
    mSpillDriver->Link(SpillSourceName().constData(), SPILL_SOURCE_METHOD, 0, 1, true);
}

cMixChannelIndicationToolbarWidget::~cMixChannelIndicationToolbarWidget()
{
    cSyscallLocker lock;
    mSpillDriver.reset();
}

void cMixChannelIndicationToolbarWidget::CreateUI()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int radius = int(6 * s);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("NorthEastPanel"));
    mPanel->SetStyle(QStringLiteral("NORTH_EAST_MAIN"), true);
    mPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignCenter);
    mPanel->setGeometry(0, 0, int(TILE_WIDTH * s), int(TILE_HEIGHT * s));
    resize(mPanel->size());

    mSpillFrame = NewRectangle(mPanel, QColor(255, 0, 0, 255), radius,
                               QRect(qRound(8 * s), qRound(s), qRound(98 * s), qRound(51 * s)));
    mSpillFrame->setObjectName(QStringLiteral("SpillFrame"));
    mInnerRectangle = NewRectangle(mPanel, QColor(0, 0, 0, 0), int(0.8 * radius),
                                   QRect(qRound(10.5 * s), qRound(3.5 * s), qRound(93 * s), qRound(46 * s)));
    const int w = int(TILE_WIDTH * s * 0.66);
    const int x = int(2 * s + (TILE_WIDTH * s - 2 * s - w) * 0.5);
    mMainUnderlay = NewRectangle(mPanel, UNDERLAY, radius, QRect(x, int(15 * s), w, int(24 * s)));
    mNameUnderlay = NewRectangle(mPanel, UNDERLAY, radius, QRect(x, int(4 * s), w, int(20 * s)));
    mNumberUnderlay = NewRectangle(mPanel, UNDERLAY, radius, QRect());
    mMainLabel = NewLabel(mPanel, QCoreApplication::translate("cMixChannelIndicationToolbarWidget", "Main"),
                          cChannelToolbarFonts::Main(), QRect(int(2 * s), 0, int(TILE_WIDTH * s), int(55 * s - 2 * s)));
    mMainLabel->setObjectName(QStringLiteral("North East Main Label"));
    mNameLabel =
        NewLabel(mPanel, QCoreApplication::translate("cMixChannelIndicationToolbarWidget", "Mix"),
                 cChannelToolbarFonts::Name(), QRect(int(2 * s), int(4 * s), int(TILE_WIDTH * s - 2 * s), int(20 * s)));
    mNameLabel->setObjectName(QStringLiteral("North East Mix Name Label"));
    mNumberLabel = NewLabel(mPanel, QString(), cChannelToolbarFonts::Type(),
                            QRect(int(2 * s), int(25 * s), int(TILE_WIDTH * s - 2 * s), int(26 * s)));
    mNumberLabel->setObjectName(QStringLiteral("North East Mix Number Label"));
    mSpillFrame->hide();
    mPanel->show();
}

void cMixChannelIndicationToolbarWidget::ConnectSignalSlots()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr)
    {
        connect(holder, &cUIManagerHolder::MixChannelChanged, this,
                &cMixChannelIndicationToolbarWidget::ChangeMixChannel);
        connect(holder, &cUIManagerHolder::SpillChannelChanged, this,
                &cMixChannelIndicationToolbarWidget::ChangeSpillChannel);
    }
    ChangeMixChannel(holder != nullptr ? holder->GetCurrentMixChannel() : nullptr);
    ChangeSpillChannel(holder != nullptr ? holder->GetCurrentSpillChannel() : nullptr);
    connect(mSpillDriver.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cMixChannelIndicationToolbarWidget::SpillActiveChannged);
}

cChannel* cMixChannelIndicationToolbarWidget::GetMixChannel() const
{
    return mMixChannel;
}

bool cMixChannelIndicationToolbarWidget::IsMainShown() const
{
    return !mMainLabel->isHidden();
}

QString cMixChannelIndicationToolbarWidget::GetNameText() const
{
    return mNameLabel->isHidden() ? QString() : mNameLabel->GetText();
}

QString cMixChannelIndicationToolbarWidget::GetNumberText() const
{
    return mNumberLabel->isHidden() ? QString() : mNumberLabel->GetText();
}

bool cMixChannelIndicationToolbarWidget::IsSpillIndicatorVisible() const
{
    return !mSpillFrame->isHidden();
}

QRect cMixChannelIndicationToolbarWidget::GetNameUnderlayGeometry() const
{
    return mNameUnderlay->geometry();
}

void cMixChannelIndicationToolbarWidget::ChangeMixChannel(cChannel* Channel)
{
    if (mMixChannel != nullptr)
    {
        disconnect(mMixChannel, nullptr, this, nullptr);
    }
    mMixChannel = Channel;
    SetUIFromChannel(Channel);
    if (Channel != nullptr)
    {
        connect(Channel, &cChannel::ChannelColourChanged, this,
                &cMixChannelIndicationToolbarWidget::ChannelColourChanged);
        connect(Channel, &cChannel::ChannelNumberStringChanged, this,
                &cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged);
        connect(Channel, &cChannel::ChannelNameChanged, this, &cMixChannelIndicationToolbarWidget::ChannelNameChanged);
    }
}

QString cMixChannelIndicationToolbarWidget::TypeAndNumber(const QString& NumberText) const
{
    return QCoreApplication::translate("cMixChannelIndicationToolbarWidget", "%1 %2",
                                       "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(mMixChannel->GetChannelStripType(), true), NumberText);
}

void cMixChannelIndicationToolbarWidget::SetUIFromChannel(cChannel* Channel)
{
    const bool main = Channel != nullptr && Channel->GetChannelStripType() == MAIN_CHANNEL;
    const bool other = Channel != nullptr && !main;
    mMainLabel->setVisible(main);
    mMainUnderlay->setVisible(main);
    mNameLabel->setVisible(other);
    mNameUnderlay->setVisible(other);
    mNumberLabel->setVisible(other);
    mNumberUnderlay->setVisible(other);
    if (other)
    {
        mNumberLabel->SetText(TypeAndNumber(Channel->GetChannelNumberString()));
        mNameLabel->SetText(Channel->GetName());
        SetTextUnderlayGeometry();
    }
    SetColour(Channel != nullptr ? Channel->GetQColour() : EMPTY_TILE);
    show();
}

void cMixChannelIndicationToolbarWidget::SetColour(QColor Colour)
{
    mPanelColour = Colour;
    mPanel->SetBackground(Colour);
    mInnerRectangle->SetColour(Colour);
}

void cMixChannelIndicationToolbarWidget::SetTextUnderlayGeometry()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int nameWidth = UnderlayWidth(mNameLabel);
    mNameUnderlay->setGeometry(int((TILE_WIDTH * s - 2 * s - nameWidth) * 0.5), int(4 * s), nameWidth, int(20 * s));
    const int numberWidth = UnderlayWidth(mNumberLabel);
    mNumberUnderlay->setGeometry(int(2 * s + (TILE_WIDTH * s - 2 * s - numberWidth) * 0.5), int(27 * s), numberWidth,
                                 int(22 * s));
}

void cMixChannelIndicationToolbarWidget::ChannelColourChanged(eLCDBacklightColours, QColor Colour, cChannel*)
{
    SetColour(Colour);
}

void cMixChannelIndicationToolbarWidget::ChannelNumberStringChanged(QString NumberString)
{
    mNumberLabel->SetText(mMixChannel != nullptr ? TypeAndNumber(NumberString) : QString());
    SetTextUnderlayGeometry();
}

void cMixChannelIndicationToolbarWidget::ChannelNameChanged(QString ChannelName, cChannel* Channel)
{
    mNameLabel->SetText(Channel != nullptr && Channel == mMixChannel ? ChannelName : QString());
    SetTextUnderlayGeometry();
}

void cMixChannelIndicationToolbarWidget::ChangeSpillChannel(cChannel* Channel)
{
    mSpillIsDCA = Channel != nullptr && Channel->GetChannelType() == cChannel::CHANNEL_TYPE_DCA;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::SpillActiveChannged(bool Value)
{
    mSpillActive = Value;
    UpdateSpillIndicatorVisibility();
}

void cMixChannelIndicationToolbarWidget::UpdateSpillIndicatorVisibility()
{
    mSpillFrame->setVisible(mSpillIsDCA && mSpillActive);
}
