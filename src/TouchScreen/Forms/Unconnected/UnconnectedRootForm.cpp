#include "TouchScreen/Forms/Unconnected/UnconnectedRootForm.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "QZTCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QZTCommon/TouchScreen/UIManagers/UINetworkSettingsManager.h"
#include "QZTQtGUIComponents/PopupMessage.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/Trace.h"
#include "TVNet/QT/NetworkConnectionCounter.h"
#include "TouchScreen/Core/QZTScreenScaling.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetMixRackFormParent.h"
#include "TouchScreen/Forms/Unconnected/SelectTargetSurfaceFormParent.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedSubForm.h"

#include <QCoreApplication>

namespace
{
struct sConnectionFailedTexts
{
    const char* mTitle;
    const char* mSurfaceState;
    bool mSurfaceConnected;
    const char* mMixRackState;
    bool mMixRackConnected;
};

// Indexed by sub-type; any sub-type past the table reads as the first entry.
// A null state is made from what the unit reported.
const sConnectionFailedTexts CONNECTION_FAILED_TEXTS[] = {
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Unknown error"), QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"),
     true, QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to Surface failed"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to Surface timed out."), false,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface hardware failure"), nullptr, true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with Surface"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with Surface."), false,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid Surface type"), nullptr, false,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection to RurOdaz failed"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen connection to RurOdaz timed out."), false},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "RurOdaz hardware failure"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true, nullptr, true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with RurOdaz"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Touchscreen Firmware mismatch with RurOdaz."), false},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid RurOdaz type"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true, nullptr, false},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface's connection to RurOdaz failed"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports connection to RurOdaz timed out."), true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "RurOdaz hardware failure"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports RurOdaz Hardware Failure."), true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Version mismatch with RurOdaz"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Firmware mismatch with RurOdaz."), true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Invalid RurOdaz type"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Surface reports Invalid RurOdaz Unit Type."), true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true},
    {QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection cancelled"),
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connected"), true,
     QT_TRANSLATE_NOOP("cUnconnectedRootForm", "Connection Cancelled"), false}};
constexpr ULONG NUMBER_OF_CONNECTION_FAILED_TEXTS =
    sizeof(CONNECTION_FAILED_TEXTS) / sizeof(CONNECTION_FAILED_TEXTS[0]);

// Sub-types from here on are the mix rack's failures, on which the surface's
// help switch is linked.
constexpr ULONG FIRST_HELP_NOTE_SUB_TYPE = TSCFST_RERIDODO_CONNECTION_TIMEOUT_OR_CANCELLED;
constexpr ULONG LAST_HELP_NOTE_SUB_TYPE = 13;

constexpr const char* BUILD_TEXT = "Build. ";
constexpr int ROW_HEIGHT = 30;
constexpr int BUTTON_WIDTH = 180;

const sConnectionFailedTexts& GetConnectionFailedTexts(eTouchScreenConnectionFailedSubTypes SubType)
{
    return CONNECTION_FAILED_TEXTS[SubType < NUMBER_OF_CONNECTION_FAILED_TEXTS ? SubType : TSCFST_INVALID_STATE];
}

// A pixel size plus a design size, the fraction dropped once at the end.
int Place(int Pixels, int Design)
{
    return int(Pixels + Design * cScreenScaling::GetScalingFactor());
}

int Scale(int Design)
{
    return Place(0, Design);
}
} // namespace

cUnconnectedRootForm::cUnconnectedRootForm(eTouchScreenConnectionFailedSubTypes SubType,
                                           const cControlData& ControlData, QWidget* parent)
    : cFormBase(ControlData, parent), mSubType(SubType)
{
    setObjectName(QStringLiteral("UnconnectedRootForm"));
    CreateUI();
    SetHelpTag();
}

cUnconnectedRootForm::~cUnconnectedRootForm()
{
    {
        cSyscallLocker lock;
        delete mMixRackConnectionCounter;
        delete mSurfaceConnectionCounter;
    }
    delete mMixRackNetworkSettingsManager;
    delete mSurfaceNetworkSettingsManager;
    delete mFirmwareVersions;
}

void cUnconnectedRootForm::CreateUI()
{
    cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    cReridOdoDiscoveryObject* mixRack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    mFirmwareVersions = new cUIFirmwareVersions();
    const sConnectionFailedTexts& texts = GetConnectionFailedTexts(mSubType);

    cStyledPanel* panel = new cStyledPanel(this);
    panel->setGeometry(cQZTScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    const int W = panel->width();
    const int H = panel->height();
    const int h = Scale(ROW_HEIGHT);
    const int w = Scale(BUTTON_WIDTH);

    const QString title = tr(texts.mTitle);
    TRACE_HISTORY("%s", qPrintable(title));
    AddText(title, TS_FONT_HEADING, Qt::AlignCenter, QRect(Place(W / 2, -200), Scale(30), Scale(400), Scale(30)),
            QStringLiteral("mTitleText"));
    if (surface != nullptr && mSubType >= FIRST_HELP_NOTE_SUB_TYPE && mSubType <= LAST_HELP_NOTE_SUB_TYPE)
    {
        AddText(tr("Press Help for more information"), TS_FONT_BODY, Qt::AlignCenter,
                QRect(Place(W / 2, -200), Scale(50), Scale(400), Scale(30)), QStringLiteral("mHelpNoteText"));
    }
    AddText(QString(mFirmwareVersions->GetProgramVersion()).remove(QLatin1String(BUILD_TEXT)), TS_FONT_BODY,
            Qt::AlignRight | Qt::AlignVCenter, QRect(Place(W, -250), Scale(35), Scale(200), Scale(30)),
            QStringLiteral("mBuildText"));

    const Qt::Alignment labelAlignment = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment valueAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const auto labelRect = [](int y) { return QRect(Scale(280), Scale(y), Scale(140), Scale(30)); };
    const auto valueRect = [](int y) { return QRect(Scale(425), Scale(y), Scale(350), Scale(30)); };

    // Choosing the surface is not offered in the editor, so neither is its name.
    AddText(tr("Target Surface:"), TS_FONT_LABEL, labelAlignment, labelRect(205), QStringLiteral("mSurfaceNameLabel"))
        ->hide();
    const QString surfaceName = surface != nullptr ? QString::fromLatin1(surface->GetUnitPrefix()) : QString();
    AddText(QString(surfaceName).remove(QLatin1Char('/')), TS_FONT_BODY, valueAlignment, valueRect(205),
            QStringLiteral("mSurfaceNameText"))
        ->hide();
    bool surfaceConnected = false;
    AddText(tr("State:"), TS_FONT_LABEL, labelAlignment, labelRect(235), QStringLiteral("mSurfaceStateLabel"));
    AddText(GetSurfaceState(surface, surfaceConnected), TS_FONT_BODY, valueAlignment, valueRect(235),
            QStringLiteral("mSurfaceStateText"));
    AddText(tr("Firmware:"), TS_FONT_LABEL, labelAlignment, labelRect(265), QStringLiteral("mSurfaceFirmwareLabel"));
    AddText(QString(mFirmwareVersions->GetSurfaceFirmwareVersion()).remove(QLatin1String(BUILD_TEXT)), TS_FONT_BODY,
            valueAlignment, valueRect(265), QStringLiteral("mSurfaceFirmwareText"));

    AddText(tr("Target RurOdaz:"), TS_FONT_LABEL, labelAlignment, labelRect(365), QStringLiteral("mMixRackNameLabel"));
    const QString mixRackName = surface != nullptr ? QString::fromLatin1(surface->GetReridOdoHostName()) : QString();
    AddText(QString(mixRackName).remove(QLatin1Char('/')), TS_FONT_BODY, valueAlignment, valueRect(365),
            QStringLiteral("mMixRackNameText"));
    bool mixRackConnected = false;
    AddText(tr("State:"), TS_FONT_LABEL, labelAlignment, labelRect(395), QStringLiteral("mMixRackStateLabel"));
    AddText(GetMixRackState(mixRack, mixRackConnected), TS_FONT_BODY, valueAlignment, valueRect(395),
            QStringLiteral("mMixRackStateText"));
    AddText(tr("Firmware:"), TS_FONT_LABEL, labelAlignment, labelRect(425), QStringLiteral("mMixRackFirmwareLabel"));
    AddText(QString(mFirmwareVersions->GetMixRackFirmwareVersion()).remove(QLatin1String(BUILD_TEXT)), TS_FONT_BODY,
            valueAlignment, valueRect(425), QStringLiteral("mMixRackFirmwareText"));

    if (surfaceConnected)
    {
        CreateNetworkManagers(surface, "Surface UI Unit Name Manager", false, mSurfaceConnectionCounter,
                              mSurfaceNetworkSettingsManager);
    }
    if (mixRackConnected)
    {
        CreateNetworkManagers(mixRack, "RurOdaz UI Unit Name Manager", true, mMixRackConnectionCounter,
                              mMixRackNetworkSettingsManager);
    }

    const int leftColumn = Scale(50);
    const int middleColumn = W / 2 - w / 2;
    const int rightColumn = Place(W - w, -50);
    const int bottomRow = Place(H / 2 - h / 2, 220);
    const int powerRow = Place(H / 2 - h / 2, 300);
    const bool chooseMixRackShown =
        surface != nullptr && surface->IsVersionCompatible() && mSubType != TSCFST_SURFACE_HARDWARE_FAILURE;
    // The network form edits the surface's settings, the mix rack's only
    // beside them: without the surface's counter and manager there is nothing
    // to offer.
    const bool networkSettingsShown = mSurfaceConnectionCounter != nullptr && mSurfaceNetworkSettingsManager != nullptr;

    mChooseSurfaceButton =
        AddButton(panel, QT_TR_NOOP("Choose Surface"), "MOMENTARY_DEFAULT", QPoint(leftColumn, Scale(200)), false,
                  QStringLiteral("mChooseSurfaceButton"), &cUnconnectedRootForm::ChooseSurfacePressed);
    mChooseMixRackButton = AddButton(
        panel, QT_TR_NOOP("Choose RurOdaz"), "MOMENTARY_DEFAULT", QPoint(leftColumn, Scale(360)), chooseMixRackShown,
        QStringLiteral("mChooseMixRackButton"), &cUnconnectedRootForm::ChooseMixRackPressed);
    mFirmwareButton =
        AddButton(panel, QT_TR_NOOP("Firmware"), "MOMENTARY_DEFAULT", QPoint(rightColumn, Scale(200)), true,
                  QStringLiteral("mFirmwareButton"), &cUnconnectedRootForm::FirmwareVersionsPressed);
    mNetworkSettingsButton = AddButton(
        panel, QT_TR_NOOP("Network Settings"), "MOMENTARY_DEFAULT", QPoint(rightColumn, Scale(360)),
        networkSettingsShown, QStringLiteral("mNetworkSettingsButton"), &cUnconnectedRootForm::NetworkSettingsPressed);
    mChangeUserButton = AddButton(panel, QT_TR_NOOP("Change User"), "MOMENTARY_DEFAULT", QPoint(leftColumn, bottomRow),
                                  false, QStringLiteral("mChangeUserButton"), &cUnconnectedRootForm::ChangeUserPressed);
    mDiagnosticsButton =
        AddButton(panel, QT_TR_NOOP("Diagnostics"), "MOMENTARY_DEFAULT", QPoint(middleColumn, bottomRow), true,
                  QStringLiteral("mDiagnosticsButton"), &cUnconnectedRootForm::EventLogsPressed);
    mHelpButton = AddButton(panel, QT_TR_NOOP("Help"), "MOMENTARY_DEFAULT", QPoint(rightColumn, bottomRow), false,
                            QStringLiteral("mHelpButton"), &cUnconnectedRootForm::HelpPressed);
    mPowerDownButton =
        AddButton(panel, QT_TR_NOOP("Power Down"), "MOMENTARY_RED", QPoint(Place(middleColumn, -185), powerRow), true,
                  QStringLiteral("mPowerDownButton"), &cUnconnectedRootForm::ShutDownPressed);
    mRestartButton =
        AddButton(panel, QT_TR_NOOP("Restart"), "MOMENTARY_GREEN", QPoint(Place(middleColumn, 185), powerRow), true,
                  QStringLiteral("mRestartButton"), &cUnconnectedRootForm::RestartPressed);

    mPowerDownPopup = CreatePowerPopup(QT_TR_NOOP("Power Down?"),
                                       QT_TRANSLATE_NOOP("Common Popup Messages", "Shut down the desk.\nContinue?"));
    mRestartPopup = CreatePowerPopup(
        QT_TR_NOOP("Restart?"), QT_TRANSLATE_NOOP("Common Popup Messages", "This will restart the desk.\nContinue?"));
}

cTextDisplay* cUnconnectedRootForm::AddText(const QString& Text, int FontStyle, Qt::Alignment Alignment,
                                            const QRect& Geometry, const QString& Name)
{
    cTextDisplay* text = new cTextDisplay(Text, cTouchScreenFontManager::Instance()->GetFontStyle(FontStyle), this);
    text->setObjectName(Name);
    text->SetAlignment(Alignment);
    text->setGeometry(Geometry);
    return text;
}

cSwitchWidget* cUnconnectedRootForm::AddButton(QWidget* Panel, const char* Label, const char* Style,
                                               const QPoint& Position, bool Shown, const QString& Name, tSlot Slot)
{
    cSwitchWidget* button = new cSwitchWidget(Panel);
    button->setObjectName(Name);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(Style));
    button->SetLabelText(tr(Label, "Button label"));
    button->setGeometry(QRect(Position, QSize(Scale(BUTTON_WIDTH), Scale(ROW_HEIGHT))));
    button->setVisible(Shown);
    connect(button, &cSwitchWidget::Pressed, this, Slot, Qt::DirectConnection);
    return button;
}

cPopupMessage* cUnconnectedRootForm::CreatePowerPopup(const char* Title, const char* Text)
{
    return new cPopupMessage(this, tr(Title), QCoreApplication::translate("Common Popup Messages", Text),
                             POPUP_BUTTONS_YES_NO, MESSAGE_ICON_POWER, false, true);
}

QString cUnconnectedRootForm::GetSurfaceState(const cSurfaceDiscoveryObjectBase* Surface, bool& Connected) const
{
    if (Surface == nullptr)
    {
        Connected = false;
        return tr("Not Connected");
    }
    const sConnectionFailedTexts& texts = GetConnectionFailedTexts(mSubType);
    Connected = texts.mSurfaceConnected;
    switch (mSubType)
    {
    case TSCFST_SURFACE_HARDWARE_FAILURE:
        return cUIFirmwareVersions::GetErrorString(eHardwareFailure(Surface->GetBootStatus()));
    case TSCFST_SURFACE_UNIT_TYPE_INVALID:
        return tr("Invalid Surface Unit Type: ") + QString::fromLatin1(Surface->GetUnitTypeText());
    default:
        return tr(texts.mSurfaceState);
    }
}

QString cUnconnectedRootForm::GetMixRackState(const cReridOdoDiscoveryObjectBase* MixRack, bool& Connected) const
{
    if (MixRack == nullptr)
    {
        Connected = false;
        return tr("Not Connected");
    }
    const sConnectionFailedTexts& texts = GetConnectionFailedTexts(mSubType);
    Connected = texts.mMixRackConnected;
    switch (mSubType)
    {
    case TSCFST_RERIDODO_HARDWARE_FAILURE:
        return cUIFirmwareVersions::GetErrorString(eHardwareFailure(MixRack->GetBootStatus()));
    case TSCFST_RERIDODO_UNIT_TYPE_INVALID:
        return QStringLiteral("Invalid RurOdaz Unit Type: ") + QString::fromLatin1(MixRack->GetUnitTypeText());
    default:
        return tr(texts.mMixRackState);
    }
}

void cUnconnectedRootForm::CreateNetworkManagers(cDiscoveryObjectBase* Unit, const char* CounterName, bool MixRack,
                                                 cNetworkConnectionCounter*& Counter,
                                                 cUINetworkSettingsManager*& Manager)
{
    {
        cSyscallLocker lock;
        Counter = new cNetworkConnectionCounter(Unit, ApplyPrefix(GetTouchScreenType(), CounterName).mName);
    }
    Manager = new cUINetworkSettingsManager(Unit, MixRack);
}

void cUnconnectedRootForm::ActionPopupResult(cPopupMessage* Popup, eMessageResult Result)
{
    if (Popup != mPowerDownPopup && Popup != mRestartPopup)
    {
        return;
    }
    if (Result != MESSAGE_RESULT_POSITIVE_ACTION)
    {
        (Popup == mPowerDownPopup ? mPowerDownPending : mRestartPending) = false;
        return;
    }
    for (cSwitchWidget* button : {mPowerDownButton, mRestartButton, mChooseSurfaceButton, mChooseMixRackButton,
                                  mNetworkSettingsButton, mFirmwareButton, mChangeUserButton})
    {
        button->setEnabled(false);
    }
    cUserInterfaceDialog* dialog = cUserInterfaceDialog::FindDialog(this);
    if (dialog == nullptr)
    {
        TRACE_ERROR("No user interface dialog for %s", qPrintable(objectName()));
        return;
    }
    if (Popup == mPowerDownPopup)
    {
        dialog->ShutDown();
    }
    else
    {
        dialog->RestartSBC();
    }
}

void cUnconnectedRootForm::ChooseSurfacePressed()
{
    if (mSurfaceTargetSubForm == nullptr)
    {
        mSurfaceTargetSubForm = CreateSubForm(new cSelectTargetSurfaceFormParent(*this, nullptr),
                                              tr("Select Target Surface"), "UnconnectedSelectTargetSurfaceForm");
    }
    ShowSubForm(mSurfaceTargetSubForm);
}

void cUnconnectedRootForm::ChooseMixRackPressed()
{
    if (mMixRackTargetSubForm == nullptr)
    {
        mMixRackTargetSubForm = CreateSubForm(new cSelectTargetMixRackFormParent(false, *this, this),
                                              tr("Select Target RurOdaz"), "UnconnectedSelectTargetMixRackForm");
    }
    ShowSubForm(mMixRackTargetSubForm);
}

void cUnconnectedRootForm::NetworkSettingsPressed()
{
    if (mNetworkSettingsSubForm == nullptr)
    {
        cFormBase* networkForm = CreateNetworkForm();
        if (networkForm == nullptr)
        {
            return;
        }
        mNetworkSettingsSubForm = CreateSubForm(networkForm, tr("Surface Network Settings"), "UnconnectedNetworkForm");
    }
    ShowSubForm(mNetworkSettingsSubForm);
}

void cUnconnectedRootForm::FirmwareVersionsPressed()
{
    if (mFirmwareSubForm == nullptr)
    {
        mFirmwareSubForm = CreateSubForm(new cFirmwareUpdateForm(*this, true, true, nullptr), tr("Firmware"),
                                         "UnconnectedFirmwareUpdateForm");
    }
    ShowSubForm(mFirmwareSubForm);
}

void cUnconnectedRootForm::ChangeUserPressed() {}

void cUnconnectedRootForm::EventLogsPressed()
{
    if (mDiagnosticsSubForm == nullptr)
    {
        mEventLogForm = new cEventLogForm(*this, nullptr);
        mEventLogForm->SetHelpKey(QStringLiteral("UnconnectedEventLogs"));
        mDiagnosticsSubForm = CreateSubForm(mEventLogForm, tr("Diagnostics"), "UnconnectedEventLogForm");
    }
    mEventLogForm->ChangeFormType(EVENT_FORM_DETAILED_EVENT_LOGS);
    ShowSubForm(mDiagnosticsSubForm);
}

void cUnconnectedRootForm::HelpPressed() {}

void cUnconnectedRootForm::ShutDownPressed()
{
    if (mPowerDownPending)
    {
        return;
    }
    mPowerDownPending = true;
    mPowerDownPopup->Display(UI_LAYER_SYSTEM_POPUP);
}

void cUnconnectedRootForm::RestartPressed()
{
    if (mRestartPending)
    {
        return;
    }
    mRestartPending = true;
    mRestartPopup->Display(UI_LAYER_SYSTEM_POPUP);
}

void cUnconnectedRootForm::SetHelpTag()
{
    SetHelpSubTags(QStringLiteral("UnconnectedRoot"));
    UpdateActiveChildAndInform(nullptr);
}

cUnconnectedSubForm* cUnconnectedRootForm::CreateSubForm(cFormBase* Inner, const QString& Title, const char* HelpKey)
{
    cUnconnectedSubForm* subForm = new cUnconnectedSubForm(Inner, Title, this);
    subForm->SetHelpKey(QString::fromLatin1(HelpKey));
    AddChildForm(subForm);
    subForm->hide();
    connect(subForm, &cUnconnectedSubForm::FormHidden, this, &cUnconnectedRootForm::SetHelpTag);
    return subForm;
}

void cUnconnectedRootForm::ShowSubForm(cUnconnectedSubForm* SubForm)
{
    UpdateActiveChildAndInform(SubForm);
    SubForm->show();
    SubForm->raise();
    SetHelpSubTags(QString());
}

cFormBase* cUnconnectedRootForm::CreateNetworkForm()
{
    if (mSurfaceConnectionCounter == nullptr || mSurfaceNetworkSettingsManager == nullptr)
    {
        TRACE_ERROR("No valid network settings managers");
        return nullptr;
    }
    if (mMixRackConnectionCounter != nullptr && mMixRackNetworkSettingsManager != nullptr)
    {
        return new cNetworkFormParent(mSurfaceConnectionCounter, mSurfaceNetworkSettingsManager,
                                      mMixRackConnectionCounter, mMixRackNetworkSettingsManager,
                                      tr("RurOdaz Network Settings"), this, true, true);
    }
    return new cNetworkFormParent(mSurfaceConnectionCounter, mSurfaceNetworkSettingsManager, this, true, true);
}
