#include "QZTCommon/TouchScreen/UIManagers/ShowRecallActivationClient.h"

#include "TVNet/Core/ControlMessages.h"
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
    std::snprintf(manager, sizeof(manager), MANAGER_NAME_FORMAT, prefix != nullptr ? prefix : "");
    QueueLinkCommand(manager, MANAGER_COMPLETE_PARAMETER, GetName(), COMPLETE_PARAMETER, false, false, true);
    QueueLinkCommand(manager, MANAGER_PENDING_PARAMETER, GetName(), PENDING_PARAMETER, false, true, true);
}

void cShowRecallActivationClient::EntrypointMessage(cTVNetMessage& message)
{
    switch (message.mMethod)
    {
    case PENDING_PARAMETER:
        if (HasParameterData(message, 1, GetName()))
        {
            RecallPendingChanged(message.GetDataBufferUBYTE(0) != 0);
        }
        return;
    case COMPLETE_PARAMETER:
        if (HasParameterData(message, 1, GetName()) && message.GetDataBufferUBYTE(0) != 0 && mAwaitingComplete)
        {
            mAwaitingComplete = false;
            emit ShowRecallComplete();
        }
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cShowRecallActivationClient::ShowRecallActivationPending()
{
    cSyscallLocker lock;
    RecallPendingChanged(true);
}

void cShowRecallActivationClient::RecallPendingChanged(bool Pending)
{
    if (Pending && !mPending)
    {
        mPending = true;
        mAwaitingComplete = true;
        emit ShowRecallPending();
    }
}

void cShowRecallActivationClient::ShowRecallActivationReady()
{
    cSyscallLocker lock;
    if (!mPending)
    {
        return;
    }
    mPending = false;
    // An empty message on the pending parameter; the two-way link carries it
    // back to the manager.
    cTVNetMessage message(0);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = mHandle;
    message.mMethod = PENDING_PARAMETER;
    InformOtherObjects(message);
}
