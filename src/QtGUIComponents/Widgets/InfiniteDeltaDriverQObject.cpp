#include "QtGUIComponents/Widgets/InfiniteDeltaDriverQObject.h"

#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "TVNet/Core/NetObject.h"

cInfiniteDeltaDriverQObject::cInfiniteDeltaDriverQObject(cInfiniteRotaryWidget* Widget, const char* Name,
                                                         const cControlData& ControlData)
    : QObject(Widget), cInfiniteDeltaDriver(Name), cControlData(ControlData), mWidget(Widget)
{
    Widget->SetMouseControlSuspended((GetControlFlags() & CONTROL_FLAG_EXTERNAL_CONTROL) != 0);
    if (Name != nullptr)
    {
        Widget->setObjectName(QString::fromLatin1(Name));
    }
    connect(Widget, &cInfiniteRotaryWidget::ToggleConnection, this, &cInfiniteDeltaDriverQObject::ToggleConnection);
    connect(Widget, &cInfiniteRotaryWidget::ConnectionRequested, this,
            &cInfiniteDeltaDriverQObject::ConnectionRequested);
    connect(Widget, &cInfiniteRotaryWidget::DisconnectionRequested, this,
            &cInfiniteDeltaDriverQObject::DisconnectionRequested);
}

cInfiniteDeltaDriverQObject::~cInfiniteDeltaDriverQObject()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
    {
        manager->WidgetDriverDeleted(mWidget);
    }
}

void cInfiniteDeltaDriverQObject::WriteDelta(short Delta)
{
    mWidget->ApplyDelta(Delta);
}

void cInfiniteDeltaDriverQObject::Connect()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager(); manager && GetAudioObject())
    {
        manager->ConnectWidget(mWidget, GetAudioObject()->GetName(), 0x1000, 0,
                               cExternalControllerManagerInterface::CONTROL_DELTA);
    }
}

void cInfiniteDeltaDriverQObject::ToggleConnection()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager == nullptr)
    {
        return;
    }
    if (mWidget->IsControlConnected())
    {
        manager->DisconnectWidget(mWidget);
    }
    else
    {
        Connect();
    }
}

void cInfiniteDeltaDriverQObject::ConnectionRequested()
{
    if (!mWidget->IsControlConnected())
    {
        Connect();
    }
}

void cInfiniteDeltaDriverQObject::DisconnectionRequested()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager != nullptr && mWidget->IsControlConnected())
    {
        manager->DisconnectWidget(mWidget);
    }
}
