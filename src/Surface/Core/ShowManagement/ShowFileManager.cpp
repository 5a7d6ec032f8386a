#include "Surface/Core/ShowManagement/ShowFileManager.h"

cShowFileManager::cShowFileManager() : cNetObject(OBJECT_NAME, 0) {}

cShowFileManager::~cShowFileManager()
{
    Unregister();
}

void cShowFileManager::NewMixerConfiguration(bool)
{
    if (mWaitingForConfigurations)
    {
        mMixerConfigurationReceived = true;
    }
}

void cShowFileManager::CallRemainingRestorers()
{
    mWaitingForConfigurations = false;
    mMixerConfigurationReceived = false;
    mInputConfigurationReceived = false;
}
