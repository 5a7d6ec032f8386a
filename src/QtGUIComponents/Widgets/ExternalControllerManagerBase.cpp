#include "QtGUIComponents/Widgets/ExternalControllerManagerBase.h"

#include "TVNet/Core/Trace.h"

cExternalControllerManagerBase::cExternalControllerManagerBase(QObject* parent) : QObject(parent) {}

void cExternalControllerManagerBase::WidgetDriverDeleted(QObject* Widget)
{
    if (mWidget != nullptr && mWidget == Widget)
    {
        ClearRecord();
    }
}

void cExternalControllerManagerBase::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                                   UWORD RangeParameter,
                                                   cExternalControllerManagerInterface::eControlType ControlType)
{
    ReleaseCurrentWidget();
    mWidget = Object;
    mObjectName = ObjectName;
    mValueParameter = ValueParameter;
    mRangeParameter = RangeParameter;
    connect(this, SIGNAL(ConnectedToExternalControlSignal()), Object, SLOT(ConnectedToExternalControl()));
    connect(this, SIGNAL(DisconnectedFromExternalControlSignal()), Object, SLOT(DisconnectedFromExternalControl()));
    connect(Object, &QObject::destroyed, this, &cExternalControllerManagerBase::WidgetDriverDeleted);
    switch (ControlType)
    {
    case CONTROL_TYPE_ABSOLUTE:
        mControllerParameter = ABSOLUTE_CONTROLLER_PARAMETER;
        break;
    case CONTROL_TYPE_DELTA:
        mControllerParameter = DELTA_CONTROLLER_PARAMETER;
        break;
    default:
        TRACE_ERROR("Unhandled eControlType");
        break;
    }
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
    emit DisconnectedFromExternalControlSignal();
    disconnect(this, nullptr, mWidget, nullptr);
    disconnect(mWidget, nullptr, this, nullptr);
    ClearRecord();
}

void cExternalControllerManagerBase::ClearRecord()
{
    mWidget = nullptr;
    mObjectName = nullptr;
    mValueParameter = 0;
    mRangeParameter = 0;
    mControllerParameter = 0;
}
