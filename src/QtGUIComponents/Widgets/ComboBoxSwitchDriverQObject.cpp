#include "QtGUIComponents/Widgets/ComboBoxSwitchDriverQObject.h"

#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "TVNet/Core/SwitchObject.h"

cComboBoxSwitchDriverQObject::cComboBoxSwitchDriverQObject(cComboBoxWidget* Combo, const char* Name,
                                                           cExternalControllerManagerBase* Manager)
    : cListSwitchDriverBase(Name, Combo), mCombo(Combo), mManager(Manager), mName(Name)
{
    Combo->setObjectName(QString::fromLatin1(Name));
    connect(Combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &cComboBoxSwitchDriverQObject::ComboIndexChanged);
    if (Manager != nullptr)
    {
        connect(Combo, &cComboBoxWidget::UserControl, this, &cComboBoxSwitchDriverQObject::UserControl);
    }
}

void cComboBoxSwitchDriverQObject::UserControl(bool Open)
{
    if (Open && !mCombo->IsConnectedToExternalControl())
    {
        mManager->ConnectWidget(mCombo, mName.constData(), M_SWITCH_DELTA, 0,
                                cExternalControllerManagerInterface::CONTROL_DELTA);
    }
    else if (!Open && mCombo->IsConnectedToExternalControl())
    {
        mManager->DisconnectWidget(mCombo);
    }
}

int cComboBoxSwitchDriverQObject::GetEntryCount() const
{
    return mCombo->GetEntryCount();
}

void cComboBoxSwitchDriverQObject::SelectInWidget(UBYTE Index)
{
    QMetaObject::invokeMethod(mCombo, "setCurrentIndex", Qt::QueuedConnection, Q_ARG(int, Index == 255 ? -1 : Index));
}

void cComboBoxSwitchDriverQObject::ComboIndexChanged(int Index)
{
    WidgetIndexChanged(Index < 0 ? 255 : UBYTE(Index));
}
