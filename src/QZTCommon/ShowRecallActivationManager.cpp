#include "QZTCommon/ShowRecallActivationManager.h"

cShowRecallActivationManager* gShowRecallActivationManager = nullptr;

cShowRecallActivationManager::cShowRecallActivationManager(cSystemBusyStatusManager* busyStatusManager)
    : cNetObject(OBJECT_NAME, 0), mSystemBusyStatusManager(busyStatusManager)
{
}

cShowRecallActivationManager::~cShowRecallActivationManager()
{
    Unregister();
}
