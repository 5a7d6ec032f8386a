#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/Trace.h"

cExternalControllerManagerBase::cExternalControllerManagerBase(QObject* parent) : QObject(parent) {}

void cExternalControllerManagerBase::WidgetDriverDeleted(QObject* Widget)
{
    WidgetDeleted(Widget);
}

void cExternalControllerManagerBase::WidgetDeleted(QObject* Object)
{
    if (mWidget != nullptr && mWidget == Object)
    {
        disconnect(this, nullptr, mWidget, nullptr);
        disconnect(mWidget, nullptr, this, nullptr);
        SetNULL();
    }
}

void cExternalControllerManagerBase::DisconnectThisWidget(QObject* Widget)
{
    if (Widget != nullptr && Widget == mWidget)
    {
        DisconnectWidget(Widget);
    }
}

void cExternalControllerManagerBase::DisconnectCurrentWidget()
{
    if (mWidget != nullptr)
    {
        DisconnectWidget(mWidget);
    }
}

void cExternalControllerManagerBase::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter,
                                                   cExternalControllerManagerInterface::eControlType ControlType)
{
    if (Object == nullptr || ObjectName == nullptr)
    {
        TRACE_ERROR("ConnectWidget without a widget or an object name");
        return;
    }
    // The same control is released too, so its links are made afresh.
    ReleaseCurrentWidget();
    mWidget = Object;
    mObjectName = QByteArray(ObjectName);
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;
    connect(this, SIGNAL(ConnectedToExternalControlSignal()), Object, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), Object, SLOT(DisconnectedFromExternalControl()));
    connect(Object, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDeleted);
    if (mRangeParameter != 0)
    {
        LinkToController(mRangeParameter, RANGE_CONTROLLER_PARAMETER, false, true, false);
    }
    bool sync = false;
    switch (ControlType)
    {
    case CONTROL_ABSOLUTE:
        mControllerParameter = ABSOLUTE_CONTROLLER_PARAMETER;
        sync = true;
        break;
    case CONTROL_DELTA:
        mControllerParameter = DELTA_CONTROLLER_PARAMETER;
        break;
    default:
        TRACE_ERROR("Unhandled eControlType");
        mControllerParameter = 0;
        break;
    }
    LinkToController(mValueParameter, mControllerParameter, false, sync, true);
    emit ConnectedToExternalControlSignal();
}

void cExternalControllerManagerBase::DisconnectWidget(QObject* Object)
{
    if (Object != nullptr && Object == mWidget)
    {
        ReleaseCurrentWidget();
    }
}

void cExternalControllerManagerBase::ReleaseCurrentWidget()
{
    if (mWidget == nullptr)
    {
        return;
    }
    if (mRangeParameter != 0)
    {
        LinkToController(mRangeParameter, RANGE_CONTROLLER_PARAMETER, true, false, false);
    }
    LinkToController(mValueParameter, mControllerParameter, true, false, true);
    emit DisconnectedFromExternalControlSignal();
    disconnect(this, nullptr, mWidget, nullptr);
    disconnect(mWidget, nullptr, this, nullptr);
    SetNULL();
}

void cExternalControllerManagerBase::LinkToController(UWORD SourceParameter, UWORD ControllerParameter, bool Remove,
                                                      bool Sync, bool Bidirect)
{
    QueueLinkCommand(mObjectName.constData(), SourceParameter, GetExternalControlNetObjectName(), ControllerParameter,
                     Remove, Sync, Bidirect);
}

void cExternalControllerManagerBase::SetNULL()
{
    mWidget = nullptr;
    mObjectName.clear();
    mValueParameter = 0;
    mRangeParameter = 0;
    mControllerParameter = 0;
}
