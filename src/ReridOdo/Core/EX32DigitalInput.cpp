#include "ReridOdo/Core/EX32DigitalInput.h"

#include "ReridOdo/Core/StorageBlockReservation.h"

cEX32DigitalInput::cEX32DigitalInput(cNonVolatileStorageManager& storage, const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Sentinel, bypass, sentinel.
    ReserveStorageBlocks(storage, {2, 1, 2});
}

cEX32DigitalInput::~cEX32DigitalInput()
{
    Unregister();
}
