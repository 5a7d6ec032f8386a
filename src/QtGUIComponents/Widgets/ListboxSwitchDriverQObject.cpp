#include "QtGUIComponents/Widgets/ListboxSwitchDriverQObject.h"

#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "TVNet/Core/SwitchObject.h"

cListboxSwitchDriverQObject::cListboxSwitchDriverQObject(cListboxWidget* List, const char* Name,
                                                         cExternalControllerManagerBase* Manager)
    : cListSwitchDriverBase(Name, List), mList(List), mConnection(this, List, Name, Manager, M_SWITCH_DELTA)
{
    List->setObjectName(QString::fromLatin1(Name));
    connect(List, &cListboxWidget::SelectedItemChanged, this, &cListboxSwitchDriverQObject::ListSelectionIndexChanged);
}

cListboxSwitchDriverQObject::~cListboxSwitchDriverQObject()
{
    mConnection.Forget();
}

int cListboxSwitchDriverQObject::GetEntryCount() const
{
    return mList->GetItemCount();
}

void cListboxSwitchDriverQObject::SelectInWidget(UBYTE Index)
{
    mList->SetIndex(Index, true);
}

void cListboxSwitchDriverQObject::ListSelectionIndexChanged()
{
    const int index = mList->GetSelectedIndex();
    WidgetIndexChanged(index < 0 ? 255 : UBYTE(index));
}
