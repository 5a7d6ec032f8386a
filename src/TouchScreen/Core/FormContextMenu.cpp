#include "TouchScreen/Core/FormContextMenu.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QZTCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/FormContextMenuCloseInterface.h"
#include "TouchScreen/Core/FormHolder.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>

#include <cmath>

namespace
{
constexpr int ONE_LINE_TITLE_BAR = 32;
constexpr int TWO_LINE_TITLE_BAR = 50;
const QString ONE_LINE_STYLE = QStringLiteral("POPUP_COMPRESSED_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
const QString TWO_LINE_STYLE = QStringLiteral("POPUP_TWO_LINE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER");
const QString PERMISSION_NOTICE = QStringLiteral("Current user does not have permission to access this setup menu.");
constexpr auto SETUP_MODE = cUISetupSwitchManager::SETUP_MODE_CONTEXT_MENU;

// The menu's texts, on the toolkit's regular fonts in white.
sFontStyle TextStyle(cFontManager::eFont Font)
{
    static const QColor WHITE(Qt::white);
    return {&cFontManager::Instance()->GetScaledFont(Font), &WHITE};
}

// Where a panel is centred on the whole screen.
QPoint ScreenCentre(QSize Panel)
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QPoint(int((cScreenScaling::DESIGN_SCREEN_WIDTH * factor - Panel.width()) * 0.5),
                  int((cScreenScaling::DESIGN_SCREEN_HEIGHT * factor - Panel.height()) * 0.5));
}

cUIUserProfileManager* UserProfileManager()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetUIUserProfileManager() : nullptr;
}
} // namespace

cFormContextMenu::cFormContextMenu(const QSize& Size, cFormBase* Form, const QString& Title,
                                   Qt::Orientation Orientation, QColor Colour, bool FullScreen)
    : cSquishableWidget(Form, true, true), cControlData(*Form), mParentForm(Form), mOrientation(Orientation),
      mTitle(Title), mFullScreen(FullScreen)
{
    QString name = Title + QStringLiteral("Setup");
    name.remove(QLatin1Char(' '));
    setObjectName(name);
    CreateUI(Size, Colour);
    Form->installEventFilter(this);
    hide();
    if (cUIUserProfileManager* profiles = UserProfileManager())
    {
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cFormContextMenu::PermissionChanged);
    }
    connect(mSetupStrip.data(), &cColouredWidget::Pressed, this, [this](QPoint) { SetupRequested(); });
    connect(this, &QObject::destroyed, Form, &cFormBase::FormContextMenuDeleted);
    ConnectSetupSwitch(true);
}

cFormContextMenu::~cFormContextMenu()
{
    // A holder that is being destroyed has already lost its layout, and with it the layers.
    const QWidget* holder = mParentForm->GetFormHolder();
    CloseMenu(holder != nullptr && holder->layout() != nullptr);
    delete mSetupStrip;
}

void cFormContextMenu::CreateUI(const QSize& Size, QColor Colour)
{
    CreateSetupColouredWidgetUI(Colour);
    CreateContextMenuUI(Size);
    SetGeometryFromParentForm();
}

void cFormContextMenu::CreateSetupColouredWidgetUI(QColor Colour)
{
    mSetupStrip = new cColouredWidget(mParentForm, Colour);
    mSetupStrip->setObjectName(objectName() + QStringLiteral("Strip"));
    mSetupStrip->SetRoundedCornerFlags(15);
    mSetupStrip->SetCornerRadius(0, 0);
    mSetupStrip->SetMouseReportingEnabled(true);
    mSetupStrip->hide();
    QBoxLayout* layout =
        new QBoxLayout(mOrientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, mSetupStrip);
    layout->setContentsMargins(0, 0, 0, 0);

    const sFontStyle titleStyle = TextStyle(cFontManager::ARIAL_16);
    mTitleDisplay = new cTextDisplay(mTitle, titleStyle, mSetupStrip);
    mTitleDisplay->setObjectName(QStringLiteral("SetupTitle"));
    mTitleDisplay->setFixedSize(QFontMetrics(titleStyle.GetFont()).horizontalAdvance(mTitle) + 10, 30);

    mPermissionNotice = new cTextDisplay(PERMISSION_NOTICE, TextStyle(cFontManager::ARIAL_10), mSetupStrip);
    mPermissionNotice->setObjectName(QStringLiteral("PermissionNotice"));
    mPermissionNotice->SetTextWrapMode(Qt::TextWordWrap);
    mPermissionNotice->setFixedSize(250, 40);
    mPermissionNotice->hide();

    mOptionsIcon = new cImageWidget(mSetupStrip);
    mOptionsIcon->setObjectName(QStringLiteral("OptionsIcon"));
    const double factor = cScreenScaling::GetScalingFactor();
    mOptionsIcon->setFixedSize(int(std::lround(60 * factor)), int(std::lround(40 * factor)));
    mOptionsIcon->SetIcon(QStringLiteral("OPTIONS_INDICATOR_ICON"), cImageWidget::STRETCH);

    layout->addStretch(1);
    layout->addWidget(mTitleDisplay, 0, Qt::AlignCenter);
    layout->addWidget(mOptionsIcon, 0, Qt::AlignCenter);
    layout->addWidget(mPermissionNotice, 0, Qt::AlignCenter);
    layout->addStretch(1);
}

void cFormContextMenu::CreateContextMenuUI(const QSize& Size)
{
    mMenuPanel = new cStyledPanel(this);
    mMenuPanel->setObjectName(QStringLiteral("MenuPanel"));
    const QPoint corner =
        mFullScreen ? ScreenCentre(Size)
                    : QPoint((mParentForm->width() - Size.width()) / 2, (mParentForm->height() - Size.height()) / 2);
    mMenuPanel->setGeometry(QRect(corner, Size));
    mMenuPanel->SetStyle(ONE_LINE_STYLE, true);
    mMenuPanel->setAttribute(Qt::WA_AcceptTouchEvents);
    mMenuPanel->installEventFilter(this);
}

void cFormContextMenu::SetGeometryFromParentForm()
{
    setGeometry(mFullScreen ? cQZTScreenScaling::GetScaledGeometry(0, 0, cScreenScaling::DESIGN_SCREEN_WIDTH,
                                                                   cScreenScaling::DESIGN_SCREEN_HEIGHT)
                            : mParentForm->GetContextMenuGeometry());
    if (mSetupStrip != nullptr)
    {
        mSetupStrip->setGeometry(mParentForm->GetContextMenuSetupGeometry());
    }
    CentrePanel();
}

void cFormContextMenu::CentrePanel()
{
    if (mMenuPanel == nullptr)
    {
        return;
    }
    const QSize panel = mMenuPanel->size();
    mMenuPanel->move(mFullScreen ? ScreenCentre(panel)
                                 : QPoint((width() - panel.width()) / 2, (height() - panel.height()) / 2));
}

void cFormContextMenu::SetMenuPanelTitle(QString Title)
{
    const bool twoLines = Title.contains(QLatin1Char('\n'));
    mMenuPanel->SetStyle(twoLines ? TWO_LINE_STYLE : ONE_LINE_STYLE, true);
    const int bar = int((twoLines ? TWO_LINE_TITLE_BAR : ONE_LINE_TITLE_BAR) * cScreenScaling::GetScalingFactor());
    mMenuPanel->SetFont(TextStyle(cFontManager::ARIAL_14), true);
    mMenuPanel->SetTitle(Title, UBYTE(bar), Qt::Horizontal, Qt::AlignHCenter);
}

void cFormContextMenu::SetPermission(eUserPermissions Permission)
{
    mPermission = Permission;
    mPermissionSet = true;
    const cUIUserProfileManager* profiles = UserProfileManager();
    PermissionChanged(profiles == nullptr || profiles->GetCurrentUserPermission(Permission), Permission);
}

bool cFormContextMenu::IsPermissionWithheld() const
{
    const cUIUserProfileManager* profiles = UserProfileManager();
    return mPermissionSet && profiles != nullptr && !profiles->GetCurrentUserPermission(mPermission);
}

void cFormContextMenu::PermissionChanged(bool Active, eUserPermissions Permission)
{
    if (!mPermissionSet || Permission != mPermission)
    {
        return;
    }
    if (mSetupStrip != nullptr)
    {
        mPermissionNotice->setVisible(!Active);
    }
    if (!Active && mOpen)
    {
        ForceClose();
    }
}

void cFormContextMenu::RequestOpen()
{
    if (!IsPermissionWithheld())
    {
        Open();
    }
}

void cFormContextMenu::SetupRequested()
{
    RequestOpen();
}

bool cFormContextMenu::UsesHelp() const
{
    return GetTouchScreenType() == SETTINGS_SCREEN || GetTouchScreenType() == UNIFIED_SCREEN;
}

void cFormContextMenu::Open()
{
    cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager();
    if (setupSwitch != nullptr && !setupSwitch->RequestSetupAccess(SETUP_MODE))
    {
        return;
    }
    AddToLayer();
    mOpen = true;
    if (UsesHelp())
    {
        if (cUserInterfaceDialog* dialog = cUserInterfaceDialog::GetDialogForScreen(GetTouchScreenType()))
        {
            dialog->PushOverrideHelpTag(GetHelpKey());
        }
    }
    emit Opened();
    if (setupSwitch != nullptr)
    {
        connect(setupSwitch, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose,
                Qt::UniqueConnection);
    }
}

void cFormContextMenu::ForceClose()
{
    CloseMenu(true);
}

void cFormContextMenu::CloseMenu(bool LeaveLayer)
{
    if (!mOpen)
    {
        return;
    }
    cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager();
    if (setupSwitch != nullptr)
    {
        disconnect(setupSwitch, &cUISetupSwitchManager::ExitSetupState, this, &cFormContextMenu::ForceClose);
    }
    if (LeaveLayer)
    {
        RemoveFromLayer();
    }
    if (setupSwitch != nullptr)
    {
        setupSwitch->CancelSetupAccess(SETUP_MODE);
    }
    mOpen = false;
    if (UsesHelp())
    {
        if (cUserInterfaceDialog* dialog = cUserInterfaceDialog::GetDialogForScreen(GetTouchScreenType()))
        {
            dialog->PopOverrideHelpTagGroup();
        }
    }
    emit Closed();
}

void cFormContextMenu::ParentWidgetResized()
{
    if (mOpen)
    {
        ForceClose();
        Open();
    }
}

void cFormContextMenu::SetupSwitchState(bool Active)
{
    ColouredWidgetVisibility(Active);
}

void cFormContextMenu::ColouredWidgetVisibility(bool Visible)
{
    if (isEnabled() && mSetupStrip != nullptr)
    {
        mSetupStrip->setVisible(Visible);
    }
}

void cFormContextMenu::ConnectSetupSwitch(bool Connect)
{
    cUISetupSwitchManager* setupSwitch = GetSetupSwitchManager();
    if (setupSwitch == nullptr)
    {
        return;
    }
    if (Connect)
    {
        connect(setupSwitch, &cUISetupSwitchManager::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState,
                Qt::UniqueConnection);
    }
    else
    {
        disconnect(setupSwitch, &cUISetupSwitchManager::SetupSwitchState, this, &cFormContextMenu::SetupSwitchState);
    }
}

void cFormContextMenu::RaiseColoredLayer()
{
    if (mSetupStrip != nullptr)
    {
        mSetupStrip->raise();
    }
}

void cFormContextMenu::ExternalCloseRequest()
{
    if (mCloseInterface != nullptr && !mCloseInterface->CheckClose())
    {
        return;
    }
    ForceClose();
    if (cExternalControllerManagerBase* manager = mParentForm->GetExternalControllerManager())
    {
        manager->DisconnectCurrentWidget();
    }
}

void cFormContextMenu::ExternalCloseRequest(QPoint)
{
    ExternalCloseRequest();
}

void cFormContextMenu::AddToLayer()
{
    if (mFullScreen)
    {
        mParentForm->AddToGlobalLayer(this, geometry(), eUILayer(MENU_LAYER), true);
        return;
    }
    mHolderOffset = mParentForm->GetFormHolder() != nullptr ? mParentForm->GetFormHolderOffset() : QPoint();
    mParentForm->AddToLocalLayer(this, geometry().translated(mHolderOffset), eUILayer(MENU_LAYER), true);
}

void cFormContextMenu::RemoveFromLayer()
{
    if (mFullScreen)
    {
        mParentForm->RemoveFromGlobalLayer(this);
        return;
    }
    mParentForm->RemoveFromLocalLayer(this);
    move(pos() - mHolderOffset);
    mHolderOffset = QPoint();
}

bool cFormContextMenu::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == mMenuPanel)
    {
        switch (Event->type())
        {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // A press on the panel must not reach the backdrop that closes the menu.
            Event->accept();
            return true;
        default:
            break;
        }
    }
    else if (Watched == mParentForm && Event->type() == QEvent::Resize)
    {
        SetGeometryFromParentForm();
    }
    return cSquishableWidget::eventFilter(Watched, Event);
}

void cFormContextMenu::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::EnabledChange && mParentForm->isVisible())
    {
        mParentForm->SetContextMenuEnabled(isEnabled());
    }
    cSquishableWidget::changeEvent(Event);
}
