#include "QZTCommon/QSnakeStatusManager.h"

#include "TVNet/Core/Syscall.h"

eGigaVNXConnection cQSnakeStatusManager::GigaVNXConnection = GIGAVNX_NOT_CONNECTED;

cQSnakeStatusManager::cQSnakeStatusManager(cQSnakeStatusManagerParent* parent, eQSnakeLocation location,
                                           const char* name, UWORD devices)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mParent(parent), mLocation(location), mNumberOfDevices(devices)
{
}

cQSnakeStatusManager::~cQSnakeStatusManager()
{
    Unregister();
}

void cQSnakeStatusManager::CreateAssignments(const char* linkDriverName)
{
    strlcpy(mLinkDriverName, linkDriverName, sizeof(mLinkDriverName));
}
