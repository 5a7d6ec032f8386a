#include "TouchScreen/Core/CustomRotaryPopup.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QZTQtGUIComponents/RotaryAssignWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UserControlDataRepresenter.h"
#include "TVNet/Core/Trace.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace
{
const QList<eChannelStripType> DEFAULT_CHANNEL_TYPES = {MONO_AUX_CHANNEL,     STEREO_AUX_CHANNEL,
                                                        MONO_FX_SEND_CHANNEL, STEREO_FX_SEND_CHANNEL,
                                                        MONO_MATRIX_CHANNEL,  STEREO_MATRIX_CHANNEL};

const cUICustomRotaryManager* CustomRotaries()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetCustomRotaryManager() : nullptr;
}
} // namespace

cCustomRotaryPopup::cCustomRotaryPopup(int Id, cFormBase* Form, const QString& Name, QWidget* parent)
    : cChannelStripPopupBase(Form, parent), mId(Id)
{
    SetHelpKey(QStringLiteral("CustomRotaryPopup"));
    setObjectName(Name);
    CreateUI();
    CreateDrivers(Name.toLatin1());
    ConnectSignalSlots();
    connect(mCancelButton, &cSwitchWidget::Released, this, &cCustomRotaryPopup::ResetChanges);
    mTypeLabel->SetText(TrCommon("Channel Type"));
    SetChannelTypes(DEFAULT_CHANNEL_TYPES);
    mTypeLabel->SetText(QStringLiteral("Send Channel"));
    mTypeLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

void cCustomRotaryPopup::CreateUI()
{
    const double s = cScreenScaling::GetScalingFactor();
    resize(531, 211);
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mChannelPanel"));
    mPanel->setGeometry(0, 0, 530, 210);
    QWidget* layoutWidget = new QWidget(mPanel);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(0, 153, 530, 42);
    CreateApplyCancelButtons(layoutWidget, "mApplyResetLayout", "mApplyButton", "mResetButton", 20);

    cLabeledComponent* typeComponent = new cLabeledComponent(mPanel);
    typeComponent->setObjectName(QStringLiteral("mChannelTypeComponent"));
    typeComponent->setGeometry(22, 50, 191, 71);
    mTypeLabel = new cTextDisplay(typeComponent);
    mTypeLabel->setObjectName(QStringLiteral("mChannelTypeLabel"));
    mTypeLabel->setGeometry(0, 0, 191, 21);
    mTypeLabel->SetFontStyle(Font(TS_FONT_LABEL));
    mTypeList = new cListSelectionWidget(*this, typeComponent, true);
    mTypeList->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mTypeList->setGeometry(0, 20, 190, 35);
    mTypeList->Init(nullptr, mForm, Font(TS_FONT_LIST_NORMAL), Font(TS_FONT_LIST_SELECTED), Font(TS_FONT_LIST_ACTIVE),
                    Font(TS_FONT_LIST_NORMAL), Font(TS_FONT_LABEL));
    typeComponent->Init(mTypeLabel, mTypeList, 2, LABEL_ABOVE);
    mTypeList->setFixedSize(190, 35);

    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mPanel->SetFont(Font(TS_FONT_HEADING), true);
    mTitle = QCoreApplication::translate("cCustomRotaryPopup", "Custom %1 Channel Setup").arg(mId + 1);
    mPanel->SetTitle(mTitle, UBYTE(int(32 * s)), Qt::Horizontal, Qt::AlignCenter);

    QWidget* spare = new QWidget(mPanel);
    spare->setObjectName(QStringLiteral("verticalLayoutWidget"));
    spare->setGeometry(240, 140, 131, 81);
    mValidImage = new cImageWidget(mPanel);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(350, 85, 18, 18);
    cLabeledComponent* numberComponent = new cLabeledComponent(mPanel);
    numberComponent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    numberComponent->setGeometry(240, 50, 130, 81);
    CreateNumberEdit(numberComponent, "mChannelNumberEdit");

    mLayerRect = QRect(int((790 * s - s * width()) * 0.5), int((560 * s - s * height()) * 0.5), int(s * width()),
                       int(s * height()));
    mRotaryAssign = new cRotaryAssignWidget(QSize(100, 60), mPanel);
    mRotaryAssign->move(400, 56);
    mValidImage->SetIcon(QStringLiteral("CROSS"), cImageWidget::eScaleMode(0));
    mValidImage->hide();
    hide();
}

void cCustomRotaryPopup::SetChannelTypes(const QList<eChannelStripType>& Types)
{
    if (Types != mChannelTypes)
    {
        mChannelTypes = Types.mid(0, MOST_CHANNEL_TYPES);
    }
    FillTypeList(mChannelTypes);
}

sCustomRotaryDefinition cCustomRotaryPopup::GetCustomRotaryUISetting() const
{
    sCustomRotaryDefinition definition;
    definition.mMode = sCustomRotaryDefinition::MODE_CHANNEL_SEND;
    definition.mChannelStripKey = mSelectedKey;
    return definition;
}

bool cCustomRotaryPopup::IsSelectionValid() const
{
    return cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mSelectedKey);
}

bool cCustomRotaryPopup::IsFormDirty() const
{
    const cUICustomRotaryManager* rotaries = CustomRotaries();
    const sCustomRotaryDefinition stored =
        rotaries != nullptr ? rotaries->GetCustomRotarySetting(mId) : sCustomRotaryDefinition();
    return stored.mMode != sCustomRotaryDefinition::MODE_CHANNEL_SEND || stored.mChannelStripKey != mSelectedKey;
}

void cCustomRotaryPopup::UpdateIsDirtyState()
{
    mDirty = IsFormDirty();
    UpdateApplyCancelEnabled();
}

void cCustomRotaryPopup::UpdateApplyCancelEnabled()
{
    mApplyButton->setEnabled(mDirty);
    mCancelButton->setEnabled(mDirty);
}

void cCustomRotaryPopup::UpdateIsValidState()
{
    mValidImage->setVisible(!IsSelectionValid());
}

bool cCustomRotaryPopup::IsCrossShown() const
{
    return !mValidImage->isHidden();
}

void cCustomRotaryPopup::ChannelTypeChanged(int Index)
{
    // While the list is refilled it reports -1: no entry to take.
    if (Index < 0 || Index >= mChannelTypes.size())
    {
        return;
    }
    mSelectedKey.mChannelStripType = mChannelTypes[Index];
    mNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(mSelectedKey.mChannelStripType));
}

void cCustomRotaryPopup::ChannelNumberChanged()
{
    mSelectedKey.mChannelStripTypeNumber = UBYTE(mNumberDriver->GetSelectedData());
    mRotaryAssign->SettingChanged(mSelectedKey);
    UpdateIsValidState();
    UpdateIsDirtyState();
}

void cCustomRotaryPopup::MixerConfigurationChanged()
{
    UpdateIsDirtyState();
    UpdateIsValidState();
}

void cCustomRotaryPopup::SetSelectedChannelStripKey(sChannelStripKey Key)
{
    const int position = mChannelTypes.indexOf(Key.mChannelStripType);
    if (position < 0)
    {
        TRACE_ERROR("Channel type %d not available in current selection", int(Key.mChannelStripType));
        return;
    }
    if (mTypeList->CurrentIndex() != position)
    {
        mTypeList->SetCurrentIndex(position);
    }
    if (mNumberDriver->IsDataRepresentedWithinBounds(Key.mChannelStripTypeNumber) &&
        mNumberDriver->GetSelectedData() != Key.mChannelStripTypeNumber)
    {
        mNumberDriver->SetSelectedData(Key.mChannelStripTypeNumber);
    }
}

void cCustomRotaryPopup::ResetChanges()
{
    Close();
}

void cCustomRotaryPopup::Display()
{
    if (mForm == nullptr || mShown)
    {
        return;
    }
    AddToPopupLayer();
    UpdateIsDirtyState();
    show();
}
