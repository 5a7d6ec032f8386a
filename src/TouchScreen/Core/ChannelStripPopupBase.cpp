#include "TouchScreen/Core/ChannelStripPopupBase.h"

#include "QZTCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QZTQtGUIComponents/ListSelectionWidget.h"
#include "QZTQtGUIComponents/ProjectUIUtility.h"
#include "QZTQtGUIComponents/SwitchStyleAndFonts.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TVNet/Core/Syscall.h"
#include "TouchScreen/Core/FormBase.h"
#include "TouchScreen/Core/TouchScreenFontManager.h"
#include "TouchScreen/Core/UILayer.h"
#include "TouchScreen/Core/XcbHelper.h"

#include <QCoreApplication>
#include <QHBoxLayout>

cChannelStripPopupBase::cChannelStripPopupBase(cFormBase* Form, QWidget* parent)
    : QWidget(parent), cControlData(*Form), mForm(Form)
{
}

cChannelStripPopupBase::~cChannelStripPopupBase()
{
    cSyscallLocker lock;
    mNumberDriver.reset();
    mTypeDriver.reset();
}

QString cChannelStripPopupBase::TrCommon(const char* text, const char* comment)
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

const sFontStyle& cChannelStripPopupBase::Font(int style)
{
    static const sFontStyle none;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    return fonts != nullptr ? fonts->GetFontStyle(style) : none;
}

void cChannelStripPopupBase::CreateApplyCancelButtons(QWidget* Row, const char* LayoutName, const char* ApplyName,
                                                      const char* CancelName, int Gap)
{
    QHBoxLayout* buttons = new QHBoxLayout(Row);
    buttons->setObjectName(QString::fromLatin1(LayoutName));
    buttons->setSpacing(16);
    buttons->setContentsMargins(6, 6, 6, 6);
    const auto newButton = [Row](const char* name, const char* style, const QString& label)
    {
        cSwitchWidget* button = new cSwitchWidget(Row);
        button->setObjectName(QString::fromLatin1(name));
        button->setFixedSize(100, 30);
        button->SetMomentary(true);
        SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
        button->SetLabelText(label);
        return button;
    };
    mApplyButton = newButton(ApplyName, "MOMENTARY_GREEN", TrCommon("Apply", "Button label"));
    mCancelButton = newButton(CancelName, "MOMENTARY_RED", TrCommon("Cancel", "Button label"));
    buttons->addStretch();
    buttons->addWidget(mApplyButton);
    buttons->addSpacing(Gap);
    buttons->addWidget(mCancelButton);
    buttons->addStretch();
}

void cChannelStripPopupBase::CreateNumberEdit(cLabeledComponent* Component, const char* Name)
{
    mNumberEdit = new cValueWidget(ULONG(GetControlFlags()), Component);
    mNumberEdit->setObjectName(QString::fromLatin1(Name));
    mNumberEdit->setGeometry(0, 30, 130, 51);
    mNumberEdit->Init(Font(TS_FONT_EDIT_BUTTON), cValueWidgetBase::STYLE_IMAGES);
    mNumberEdit->setFixedSize(80, 40);
    mNumberEdit->SetCurrentPos(0);
    Component->Init(TrCommon("Channel Number"), Font(TS_FONT_LABEL), mNumberEdit, 8, LABEL_ABOVE);
}

void cChannelStripPopupBase::CreateDrivers(const QByteArray& Name)
{
    const QByteArray typeName = Name + " Channel Select Driver";
    const QByteArray numberName = Name + " Channel Number Driver";
    cSyscallLocker lock;
    mTypeDriver = std::make_unique<cListboxControlDriverWrapper>(
        mTypeList->GetListbox(), ApplyPrefix(GetTouchScreenType(), typeName.constData()).mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::LISTBOX_SWITCH);
    mNumberDriver = std::make_unique<cUserControlDataRepresenter>(
        mNumberEdit, ApplyPrefix(GetTouchScreenType(), numberName.constData()).mName,
        cProjectUIUtility::GetRepresentedData(MONO_AUX_CHANNEL), GetExternalControllerManager(), cUserControl::DELTA,
        false, nullptr);
}

void cChannelStripPopupBase::ConnectSignalSlots()
{
    connect(mApplyButton, &cSwitchWidget::Released, this, &cChannelStripPopupBase::ApplyChanges);
    connect(mTypeList, &cListSelectionWidget::CurrentIndexChanged, this, &cChannelStripPopupBase::ChannelTypeChanged);
    connect(mNumberDriver.get(), &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cChannelStripPopupBase::ChannelNumberChanged);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
    {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cChannelStripPopupBase::MixerConfigurationChanged);
    }
}

void cChannelStripPopupBase::FillTypeList(const QList<eChannelStripType>& Types)
{
    mTypeList->RemoveAndDeleteAllItems();
    for (const eChannelStripType type : Types)
    {
        mTypeList->AddItem(cProjectUIUtility::GetChannelTypeFullName(type, true), true);
    }
    mTypeList->SetCurrentIndex(0);
}

void cChannelStripPopupBase::AddToPopupLayer()
{
    mShown = true;
    mForm->AddToLocalLayer(this, mLayerRect, UI_LAYER_POPUP, true);
    cXcbHelper::ActivateWindow(this);
}

void cChannelStripPopupBase::ApplyChanges()
{
    emit ApplyPressed();
    Close();
}

void cChannelStripPopupBase::Close()
{
    if (mForm == nullptr || !mShown)
    {
        return;
    }
    mNumberEdit->PublicRequestDisconnection();
    mShown = false;
    hide();
    mForm->RemoveFromLocalLayer(this);
}

void cChannelStripPopupBase::ExternalCloseRequest(QPoint Point)
{
    if (!mLayerRect.contains(Point))
    {
        Close();
    }
}
