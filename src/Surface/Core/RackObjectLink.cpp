#include "Surface/Core/RackObjectLink.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

const char* GetRackUnitPrefix()
{
    const cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    return rack ? rack->GetUnitPrefix() : "";
}

void QueueSyncLinkFromRack(const char* rackObjectName, UWORD sourceParameter, const char* destination,
                           UWORD destinationParameter)
{
    char source[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(source, sizeof(source), "%s%s", GetRackUnitPrefix(), rackObjectName);
    QueueLinkCommand(source, sourceParameter, destination, destinationParameter, false, true, false);
}
