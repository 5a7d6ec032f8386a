#include "ReridOdo/Core/SignalGeneratorManager.h"

#include "ReridOdo/Core/StorageBlockReservation.h"

cSignalGeneratorManager::cSignalGeneratorManager(cNonVolatileStorageManager& storage)
    : cNetObject("Signal Generator Manager", NUMBER_OF_PARAMETERS)
{
    // Sentinel, signal type, frequency word, gain, mute, sentinel.
    ReserveStorageBlocks(storage, {2, 4, 2, 2, 1, 2});
}

cSignalGeneratorManager::~cSignalGeneratorManager()
{
    Unregister();
}
