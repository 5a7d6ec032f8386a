#include "QtGUIComponents/Widgets/UserControl.h"

cUserControl::cUserControl(ULONG CreationFlags, QWidget* parent) : QWidget(parent), mCreationFlags(CreationFlags) {}

void cUserControl::ConnectedToExternalControl()
{
    SetControlConnected(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    SetControlConnected(false);
}

void cUserControl::SetControlConnected(bool Connected)
{
    if (Connected != mControlConnected)
    {
        mControlConnected = Connected;
        emit ControlConnectedChanged();
    }
}
