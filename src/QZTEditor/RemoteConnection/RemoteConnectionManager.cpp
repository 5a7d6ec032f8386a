#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"

#include "QZTCommon/ShowRecallActivationManager.h"
#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/Trace.h"

cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent) : QObject(parent) {}

cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour
cRemoteConnectionManager::GetConnectionTerminatedBehaviour(UWORD)
{
    return eAbandonUnitLinks;
}

// Without a live connection there is nothing to listen to yet.
void cRemoteConnectionManager::ConnectNetworkConnectionSignals() {}

void cRemoteConnectionManager::DeleteNetObjects() {}

void cRemoteConnectionManager::ClearupConnectionObjects() {}

void cRemoteConnectionManager::EnterUnconnectedState()
{
    mConnectionState = UNCONNECTED;
    if (gSystemBusyStatusNode)
    {
        gSystemBusyStatusNode->CreateAssignments("", 0);
    }
    if (!mShowRecallActivationManager)
    {
        TRACE_ERROR("mShowRecallActivationManager should not be NULL!");
        return;
    }
    mShowRecallActivationManager->SetEditorMode(false, "", false);
}
