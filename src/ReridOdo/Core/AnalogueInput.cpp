#include "ReridOdo/Core/AnalogueInput.h"

#include "ReridOdo/Core/StorageBlockReservation.h"

cAnalogueInput::cAnalogueInput(cNonVolatileStorageManager& storage, const char* name)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Sentinel, gain, pad, phantom power, sentinel.
    ReserveStorageBlocks(storage, {2, 2, 1, 1, 2});
}

cAnalogueInput::~cAnalogueInput()
{
    Unregister();
}
