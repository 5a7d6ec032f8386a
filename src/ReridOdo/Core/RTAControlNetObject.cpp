#include "ReridOdo/Core/RTAControlNetObject.h"

#include "ReridOdo/Core/StorageBlockReservation.h"

cRTAControlNetObject::cRTAControlNetObject(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Sentinel, linked, master, both analysers' sources, both controls, sentinel.
    ReserveStorageBlocks(storage, {2, 1, 1, 32, 48, 2});
}

cRTAControlNetObject::~cRTAControlNetObject()
{
    Unregister();
}
