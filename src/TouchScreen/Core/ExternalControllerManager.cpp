#include "TouchScreen/Core/ExternalControllerManager.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/Trace.h"

namespace
{
QByteArray SurfacePrefix()
{
    const cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return discovery != nullptr ? QByteArray(discovery->GetUnitPrefix()) : QByteArray();
}
} // namespace

cExternalControllerManager::cExternalControllerManager(eTouchScreenType Type, QObject* parent)
    : cExternalControllerManagerBase(parent), mType(Type)
{
}

void cExternalControllerManager::InitialEnquiryComplete()
{
    switch (mType)
    {
    case PROCESSING_SCREEN:
        mExternalControlName = SurfacePrefix() + "Control Surface Processing TFT Rotary";
        break;
    case SETTINGS_SCREEN:
    case UNIFIED_SCREEN:
        mExternalControlName = SurfacePrefix() + "Control Surface Settings TFT Rotary";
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
