#include "TVNet/QT/NetworkConnectionCounter.h"

#include "TVNet/Core/DiscoveryObjectBase.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cNetworkConnectionCounter::cNetworkConnectionCounter(cDiscoveryObjectBase* discovery, const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, 1)
{
    if (!discovery || !gSystemBuilder)
    {
        TRACE_ERROR("No %s to link \"%s\"", discovery ? "system builder" : "discovery object", GetName());
        return;
    }
    sParameterLinkingCommand command;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s%s", discovery->GetUnitPrefix(),
                  discovery->GetIdentificationName());
    command.mSourceParam = UNIT_CONNECTIONS_PARAMETER;
    strlcpy(command.mDestinationPath, GetName(), sizeof(command.mDestinationPath));
    command.mDestParam = NUMBER_OF_CONNECTIONS_PARAMETER;
    command.mSync = true;
    gSystemBuilder->AddLinkCommandToList(command, false);
}

cNetworkConnectionCounter::~cNetworkConnectionCounter()
{
    Unregister();
}

void cNetworkConnectionCounter::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod != NUMBER_OF_CONNECTIONS_PARAMETER)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (message.GetLength() < 1)
    {
        TRACE_ERROR("Empty number of connections for \"%s\"", GetName());
        return;
    }
    mNumberOfConnections = message.GetDataBufferUBYTE(0);
    emit NumberOfConnectionsChanged(mNumberOfConnections);
}
