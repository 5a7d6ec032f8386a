#include "QtGUIComponents/Widgets/ListboxConnection.h"

#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

cListboxConnection::cListboxConnection(QObject* Driver, cListboxWidget* List, const char* Name,
                                       cExternalControllerManagerBase* Manager, UWORD DeltaParameter)
    : mList(List), mName(Name), mManager(Manager), mDeltaParameter(DeltaParameter)
{
    QObject::connect(List, SIGNAL(ToggleConnection()), Driver, SLOT(ToggleConnection()));
    QObject::connect(List, SIGNAL(ConnectionRequested()), Driver, SLOT(ConnectionRequested()));
    QObject::connect(List, SIGNAL(DisconnectionRequested()), Driver, SLOT(DisconnectionRequested()));
}

void cListboxConnection::Connect() const
{
    mManager->ConnectWidget(mList, mName.constData(), mDeltaParameter, 0,
                            cExternalControllerManagerInterface::CONTROL_DELTA);
}

void cListboxConnection::Toggle() const
{
    if (mManager == nullptr)
    {
        return;
    }
    if (mList->IsControlConnected())
    {
        mManager->DisconnectWidget(mList);
    }
    else
    {
        Connect();
    }
}

void cListboxConnection::Request() const
{
    if (mManager != nullptr && !mList->IsControlConnected())
    {
        Connect();
    }
}

void cListboxConnection::RequestDisconnection() const
{
    if (mManager != nullptr && mList->IsControlConnected())
    {
        mManager->DisconnectWidget(mList);
    }
}

void cListboxConnection::Forget() const
{
    if (mManager != nullptr)
    {
        mManager->WidgetDriverDeleted(mList);
    }
}
