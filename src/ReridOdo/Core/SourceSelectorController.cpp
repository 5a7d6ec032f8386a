#include "ReridOdo/Core/SourceSelectorController.h"

#include "ReridOdo/Core/StorageBlockReservation.h"

namespace
{
constexpr int NUMBER_OF_SOURCES = 20;
constexpr unsigned long SOURCE_NAME_SIZE = 9;
} // namespace

cSourceSelectorController::cSourceSelectorController(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    // Sentinel, output channel, source list, levels, fade-in and fade-out
    // times, current source.
    ReserveStorageBlocks(storage, {2, 8, 160, 40, 2, 2, 1});
    for (int source = 0; source < NUMBER_OF_SOURCES; ++source)
    {
        ReserveStorageBlocks(storage, {SOURCE_NAME_SIZE, 1});
    }
    ReserveStorageBlocks(storage, {2});
}

cSourceSelectorController::~cSourceSelectorController()
{
    Unregister();
}
