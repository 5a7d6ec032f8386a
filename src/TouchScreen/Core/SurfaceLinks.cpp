#include "TouchScreen/Core/SurfaceLinks.h"

#include "QZTCommon/SurfaceDiscovery.h"
#include "QZTCommon/SurfaceDiscoveryObject.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"

#include <cstdio>

const char* GetSurfacePrefix()
{
    const cSurfaceDiscoveryObject* surface = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return surface != nullptr ? surface->GetUnitPrefix() : "";
}

bool CanLinkToSurface()
{
    return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject() != nullptr && gSystemBuilder != nullptr;
}

void QueueSurfaceLink(const char* SurfaceName, UWORD SurfaceParam, const char* LocalName, UWORD LocalParam,
                      bool FromSurface, bool Sync, bool Bidirect)
{
    char surfacePath[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(surfacePath, sizeof(surfacePath), "%s%s", GetSurfacePrefix(), SurfaceName);
    if (FromSurface)
    {
        QueueLinkCommand(surfacePath, SurfaceParam, LocalName, LocalParam, false, Sync, Bidirect);
    }
    else
    {
        QueueLinkCommand(LocalName, LocalParam, surfacePath, SurfaceParam, false, Sync, Bidirect);
    }
}
