#include "Surface/Core/RackObjectLink.h"

#include "QZTCommon/Discovery.h"
#include "QZTCommon/ReridOdoDiscoveryObject.h"
#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"

#include <cstdio>

void QueueSyncLinkFromRack(const char* rackObjectName, UWORD sourceParameter, const char* destination,
                           UWORD destinationParameter)
{
    const cReridOdoDiscoveryObject* rack = cDiscovery::Instance()->GetReridOdoDiscoveryObject();
    char source[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(source, sizeof(source), "%s%s", rack ? rack->GetUnitPrefix() : "", rackObjectName);
    QueueLinkCommand(source, sourceParameter, destination, destinationParameter, false, true, false);
}
