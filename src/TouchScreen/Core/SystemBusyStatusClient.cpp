#include "TouchScreen/Core/SystemBusyStatusClient.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"

#include <cstdio>

cSystemBusyStatusClient::cSystemBusyStatusClient() : cNetObject(OBJECT_NAME, 2) {}

cSystemBusyStatusClient::~cSystemBusyStatusClient()
{
    Unregister();
}

void cSystemBusyStatusClient::CreateAssignments(const char* prefix)
{
    char manager[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(manager, sizeof(manager), "%s%s", prefix ? prefix : "", MANAGER_NAME);
    QueueLinkCommand(manager, PARAMETER_BASE + 1, GetName(), REPORT_PARAMETER, false, true, false);
    QueueLinkCommand(manager, PARAMETER_BASE + 2, GetName(), HOLD_PARAMETER, false, false, true);
}

void cSystemBusyStatusClient::EntrypointMessage(cTVNetMessage& message)
{
    if (message.mMethod == REPORT_PARAMETER)
    {
        if (message.GetLength() >= 2)
        {
            mSystemBusy = message.GetDataBufferUBYTE(1) != 0;
        }
        return;
    }
    if (message.mMethod == HOLD_PARAMETER)
    {
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cSystemBusyStatusClient::SetSystemBusy(bool busy)
{
    if (!busy)
    {
        return;
    }
    cSyscallLocker lock;
    cTVNetMessage message(2);
    message.SetDataBufferUWORD(HOLD_TICKS, 0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = HOLD_PARAMETER;
    InformOtherObjects(message);
}
