#include "TVNet/QT/NetworkConnectionCounter.h"

#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"
#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/Trace.h"

#include <cstdio>

cNetworkConnectionCounter::cNetworkConnectionCounter(const char* unitPrefix, const char* identificationName,
                                                     const char* name, QObject* parent)
    : QObject(parent), cNetObject(name, 1)
{
    if (!gSystemBuilder)
    {
        TRACE_ERROR("No system builder to link \"%s\"", GetName());
        return;
    }
    sParameterLinkingCommand command;
    std::snprintf(command.mSourcePath, sizeof(command.mSourcePath), "%s%s", unitPrefix ? unitPrefix : "",
                  identificationName ? identificationName : "");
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
