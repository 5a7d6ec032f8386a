#include "QZTEditor/RemoteConnection/RemoteConnectionManager.h"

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
