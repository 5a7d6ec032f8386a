#include "TouchScreen/Core/ChannelSelectPopup.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTCommon/TouchScreen/UIManagers/UINameColourManager.h"
#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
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
constexpr int POPUP_WIDTH = 320;
constexpr int POPUP_HEIGHT = 280;

QList<sChannelStripKey> DefaultChannelTypes()
{
    QList<sChannelStripKey> types;
    for (const eChannelStripType type : {MAIN_CHANNEL, MONO_GROUP_CHANNEL, STEREO_GROUP_CHANNEL, MONO_AUX_CHANNEL,
                                         STEREO_AUX_CHANNEL, MONO_MATRIX_CHANNEL, STEREO_MATRIX_CHANNEL})
    {
        types.append(sChannelStripKey(type, 0));
    }
    return types;
}
} // namespace

cChannelSelectPopup::cChannelSelectPopup(cFormBase* Form, const char* Name, QWidget* parent)
    : cChannelStripPopupBase(Form, parent)
{
    SetHelpKey(QStringLiteral("ChannelSelectPopup"));
    setObjectName(QString::fromLatin1(Name));
    mChannelTypes = DefaultChannelTypes();
    CreateUI();
    CreateDrivers(QByteArray(Name));
    ConnectSignalSlots();
    connect(mCancelButton, &cSwitchWidget::Released, this, &cChannelSelectPopup::CancelChanges);
    SetChannelTypes(DefaultChannelTypes());
    UpdateChannelName();
    hide();
}

void cChannelSelectPopup::CreateUI()
{
    resize(POPUP_WIDTH, POPUP_HEIGHT);
    const int w = width();
    const int h = height();
    const int half = w / 2;
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("ChannelPanel"));
    mPanel->setGeometry(0, 0, w, h);
    mPanel->SetStyle(QStringLiteral("POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    mPanel->SetFont(Font(TS_FONT_HEADING), true);

    QWidget* buttonRow = new QWidget(mPanel);
    buttonRow->setGeometry(0, h - 55, w, 42);
    CreateApplyCancelButtons(buttonRow, "ApplyResetLayout", "ApplyButton", "ResetButton", 10);

    cLabeledComponent* typeComponent = new cLabeledComponent(mPanel);
    typeComponent->setObjectName(QStringLiteral("ChannelTypeComponent"));
    typeComponent->setGeometry(half - 95, 47, 190, 71);
    mTypeList = new cListSelectionWidget(*this, typeComponent, true);
    mTypeList->setObjectName(QStringLiteral("mChannelTypeSelect"));
    mTypeList->setFixedSize(190, 35);
    mTypeList->Init(nullptr, mForm, Font(TS_FONT_LIST_NORMAL), Font(TS_FONT_LIST_SELECTED), Font(TS_FONT_LIST_ACTIVE),
                    Font(TS_FONT_LIST_NORMAL), Font(TS_FONT_LABEL));
    cTextDisplay* typeLabel = new cTextDisplay(typeComponent);
    typeLabel->setObjectName(QStringLiteral("ChannelTypeLabel"));
    typeLabel->setFixedSize(190, 21);
    typeLabel->SetFontStyle(Font(TS_FONT_LABEL));
    typeLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    typeLabel->SetText(TrCommon("Channel Type"));
    typeComponent->Init(typeLabel, mTypeList, 2, LABEL_ABOVE);

    mNumberComponent = new cLabeledComponent(mPanel);
    mNumberComponent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mNumberComponent->setGeometry(half - 65, 127, 130, 71);
    CreateNumberEdit(mNumberComponent, "ChannelNumberEdit");

    mChannelName = new cTextDisplay(mPanel);
    mChannelName->setObjectName(QStringLiteral("ChannelName"));
    mChannelName->setGeometry(half - 65, 199, 130, 17);
    mChannelName->SetFontStyle(Font(TS_FONT_LABEL));
    mChannelName->SetAlignment(Qt::AlignCenter);
}

void cChannelSelectPopup::SetChannelTypes(const QList<sChannelStripKey>& Types)
{
    if (Types != mChannelTypes)
    {
        mChannelTypes = Types.mid(0, MOST_CHANNEL_TYPES);
    }
    QList<eChannelStripType> types;
    for (const sChannelStripKey& key : qAsConst(mChannelTypes))
    {
        types.append(key.mChannelStripType);
    }
    FillTypeList(types);
}

void cChannelSelectPopup::SetTitle(const QString& Title)
{
    mPanel->SetTitle(Title, UBYTE(int(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal, Qt::AlignCenter);
}

bool cChannelSelectPopup::SuspendTestForDirtyStatus()
{
    if (mDirtyTestSuspended)
    {
        return false;
    }
    mDirtyTestSuspended = true;
    return true;
}

void cChannelSelectPopup::PerformTestForDirtyStatus(bool Perform)
{
    if (Perform)
    {
        mDirtyTestSuspended = false;
        TestForDirtyStatus();
    }
}

void cChannelSelectPopup::TestForDirtyStatus()
{
    if (mDirtyTestSuspended)
    {
        return;
    }
    const bool dirty = mCurrentKey != mTargetKey;
    mApplyButton->setEnabled(dirty);
    mCancelButton->setEnabled(dirty);
}

void cChannelSelectPopup::ChannelTypeChanged(int Index)
{
    // While the list is refilled it reports -1: no entry to take.
    if (Index < 0 || Index >= mChannelTypes.size())
    {
        return;
    }
    const bool suspended = SuspendTestForDirtyStatus();
    mCurrentKey.mChannelStripType = mChannelTypes[Index].mChannelStripType;
    const bool noNumber = mCurrentKey.mChannelStripType == NO_CHANNEL || mCurrentKey.mChannelStripType == MAIN_CHANNEL;
    mChannelName->setVisible(!noNumber);
    mNumberComponent->setVisible(!noNumber);
    if (!noNumber)
    {
        mNumberDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(mCurrentKey.mChannelStripType));
    }
    PerformTestForDirtyStatus(suspended);
}

void cChannelSelectPopup::ChannelNumberChanged()
{
    const bool suspended = SuspendTestForDirtyStatus();
    mCurrentKey.mChannelStripTypeNumber = UBYTE(mNumberDriver->GetSelectedData());
    UpdateChannelName();
    PerformTestForDirtyStatus(suspended);
}

void cChannelSelectPopup::UpdateChannelName()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUINameColourManager* names = holder != nullptr ? holder->GetUINameColourManager() : nullptr;
    if (names != nullptr && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(mCurrentKey))
    {
        mChannelName->SetText(names->GetName(mCurrentKey));
        return;
    }
    mChannelName->SetText(QCoreApplication::translate("cChannelSelectPopup", "Unavailable"));
}

void cChannelSelectPopup::MixerConfigurationChanged()
{
    UpdateChannelName();
}

QString cChannelSelectPopup::GetChannelNameText() const
{
    return mChannelName->GetText();
}

bool cChannelSelectPopup::IsNumberShown() const
{
    return !mNumberComponent->isHidden();
}

void cChannelSelectPopup::SetTargetChannelStripKey(sChannelStripKey Key)
{
    mTargetKey = Key;
    int position = -1;
    for (int index = 0; index < mChannelTypes.size(); ++index)
    {
        if (mChannelTypes[index].mChannelStripType == Key.mChannelStripType)
        {
            position = index;
            break;
        }
    }
    if (position < 0)
    {
        TRACE_ERROR("Channel type %d not available in current selection", int(Key.mChannelStripType));
        return;
    }
    if (mTypeList->CurrentIndex() != position)
    {
        mTypeList->SetCurrentIndex(position);
    }
    if (!mNumberDriver->IsDataRepresentedWithinBounds(Key.mChannelStripTypeNumber))
    {
        return;
    }
    if (mNumberDriver->GetSelectedData() != Key.mChannelStripTypeNumber)
    {
        mNumberDriver->SetSelectedData(Key.mChannelStripTypeNumber);
    }
    TestForDirtyStatus();
}

void cChannelSelectPopup::CancelChanges()
{
    SetTargetChannelStripKey(mTargetKey);
}

void cChannelSelectPopup::Display()
{
    if (mForm == nullptr || mShown)
    {
        return;
    }
    const double s = cScreenScaling::GetScalingFactor();
    mLayerRect = QRect(int(790 * s * 0.5 - width() / 2), int(600 * s * 0.5 - height() / 2), width(), height());
    AddToPopupLayer();
    show();
}
