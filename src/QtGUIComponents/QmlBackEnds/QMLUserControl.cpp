#include "QtGUIComponents/QmlBackEnds/QMLUserControl.h"

#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"

cQMLUserControl::cQMLUserControl(const cControlData& controlData, QObject* parent)
    : QObject(parent), cControlData(controlData)
{
}

cQMLUserControl::~cQMLUserControl()
{
    SignalDeletion();
}

void cQMLUserControl::SignalDeletion()
{
    emit AboutToBeDeleted();
}

bool cQMLUserControl::MayTakeExternalControl() const
{
    return (GetControlFlags() & CONTROL_FLAG_EXTERNAL_CONTROL) != 0;
}

void cQMLUserControl::ShowConnected(bool connected)
{
    if (mDisplayAsConnected != connected)
    {
        mDisplayAsConnected = connected;
        emit displayAsConnectedChanged(connected);
    }
}

void cQMLUserControl::ConnectedToExternalControl()
{
    if (mConnected)
    {
        return;
    }
    mConnected = true;
    ShowConnected(true);
    emit ConnectionChanged(true);
}

void cQMLUserControl::DisconnectedFromExternalControl()
{
    if (!mConnected)
    {
        return;
    }
    mConnected = false;
    ShowConnected(false);
    emit ConnectionChanged(false);
}

void cQMLUserControl::PublicToggleConnection()
{
    if (MayTakeExternalControl())
    {
        emit ToggleConnection();
    }
}

void cQMLUserControl::PublicRequestConnection()
{
    if (MayTakeExternalControl())
    {
        emit ConnectionRequested();
    }
}

void cQMLUserControl::PublicRequestDisconnection()
{
    if (MayTakeExternalControl())
    {
        emit DisconnectionRequested();
    }
}

void cQMLUserControl::RequestToggleExternalControl(const char* objectName, UWORD valueParameter,
                                                   UWORD rangeParameter,
                                                   cExternalControllerManagerInterface::eControlType controlType)
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (!manager)
    {
        return;
    }
    if (mConnected)
    {
        manager->DisconnectThisWidget(this);
    }
    else
    {
        manager->ConnectWidget(this, objectName, valueParameter, rangeParameter, controlType);
    }
}
