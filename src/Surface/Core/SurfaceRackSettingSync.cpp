#include "Surface/Core/SurfaceRackSettingSync.h"

#include "Surface/Core/RackObjectLink.h"
#include "TVNet/Core/ControlMessages.h"

namespace
{
constexpr UWORD M_SETTING = PARAMETER_BASE;
} // namespace

cSurfaceRackSettingSync::cSurfaceRackSettingSync(const char* name, const char* rackObjectName)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    QueueSyncLinkFromRack(rackObjectName, M_SETTING, name, M_SETTING);
}

void cSurfaceRackSettingSync::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != M_SETTING)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (HasParameterData(message, 1, GetName()))
    {
        ApplySetting(message.GetDataBufferUBYTE(0));
    }
}
