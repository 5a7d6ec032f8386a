#include "TouchScreen/Core/ShowRecallActivationClient.h"

#include "TVNet/Core/LinkCommandQueue.h"
#include "TVNet/Core/ParameterLinkingCommand.h"
#include "TVNet/Core/Syscall.h"

#include <cstdio>

cShowRecallActivationClient::cShowRecallActivationClient(QObject* parent) : QObject(parent), cNetObject(OBJECT_NAME, 2)
{
}

cShowRecallActivationClient::~cShowRecallActivationClient()
{
    Unregister();
}

void cShowRecallActivationClient::CreateAssignments(const char* prefix)
{
    char manager[sParameterLinkingCommand::PATH_SIZE];
    std::snprintf(manager, sizeof(manager), "%s%s", prefix ? prefix : "", MANAGER_NAME);
    QueueLinkCommand(manager, PARAMETER_BASE + 4, GetName(), NOT_ACTIVE_PARAMETER, false, false, true);
    QueueLinkCommand(manager, PARAMETER_BASE + 2, GetName(), PENDING_PARAMETER, false, true, true);
}

void cShowRecallActivationClient::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case PENDING_PARAMETER:
        if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0)
        {
            mPendingSeen = true;
            emit ShowRecallPending();
        }
        return;
    case NOT_ACTIVE_PARAMETER:
        if (message.GetLength() >= 1 && message.GetDataBufferUBYTE(0) != 0 && mPendingSeen)
        {
            mPendingSeen = false;
            emit ShowRecallComplete();
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cShowRecallActivationClient::ShowRecallActivationReady()
{
    cSyscallLocker lock;
    cTVNetMessage message(0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = PENDING_PARAMETER;
    InformOtherObjects(message);
}
