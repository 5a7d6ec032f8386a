#include "ReridOdo/Core/DateTimeManager.h"

cDateTimeManager::cDateTimeManager(const char* name, cUSBManager* usbManager)
    : cNetObject(name, NUMBER_OF_PARAMETERS), cUSBDriverBase(usbManager)
{
    AddDriver(37, 0);
}

cDateTimeManager::~cDateTimeManager()
{
    Unregister();
}
