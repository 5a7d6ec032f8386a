#include "ReridOdo/Core/EX32DigitalOutput.h"

#include "ReridOdo/Core/StorageBlockReservation.h"

cEX32DigitalOutput::cEX32DigitalOutput(cNonVolatileStorageManager& storage, const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Sentinel, sample rate, sentinel.
    ReserveStorageBlocks(storage, {2, 4, 2});
}

cEX32DigitalOutput::~cEX32DigitalOutput()
{
    Unregister();
}
