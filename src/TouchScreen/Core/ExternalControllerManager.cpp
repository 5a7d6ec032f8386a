#include "TouchScreen/Core/ExternalControllerManager.h"

#include "QZTCommon/TouchScreen/TouchScreenNetObjectHelpers.h"
#include "TVNet/Core/Trace.h"

cExternalControllerManager::cExternalControllerManager(eTouchScreenType Type, QObject* parent)
    : cExternalControllerManagerBase(parent), mType(Type)
{
}

void cExternalControllerManager::InitialEnquiryComplete()
{
    switch (mType)
    {
    case PROCESSING_SCREEN:
        mExternalControlName = SurfaceObjectName("Control Surface Processing TFT Rotary");
        break;
    case SETTINGS_SCREEN:
    case UNIFIED_SCREEN:
        mExternalControlName = SurfaceObjectName("Control Surface Settings TFT Rotary");
        break;
    case EXTERNAL_SCREEN:
        mExternalControlName.clear();
        break;
    default:
        TRACE_ERROR("Unknown touch screen app type");
        break;
    }
}

void cExternalControllerManager::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                               UWORD RangeParameter,
                                               cExternalControllerManagerInterface::eControlType ControlType)
{
    if (HasController())
    {
        cExternalControllerManagerBase::ConnectWidget(Object, ObjectName, ValueParameter, RangeParameter, ControlType);
    }
}

void cExternalControllerManager::DisconnectWidget(QObject* Object)
{
    if (HasController())
    {
        cExternalControllerManagerBase::DisconnectWidget(Object);
    }
}
