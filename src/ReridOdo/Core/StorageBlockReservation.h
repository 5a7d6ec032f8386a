#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"

#include <initializer_list>

// Takes an unfinished object's blocks in their request order without touching
// them, so every later object's state lies where the finished rack puts it and
// the finished object finds its own sentinels unchanged.
inline void ReserveStorageBlocks(cNonVolatileStorageManager& storage, std::initializer_list<unsigned long> sizes)
{
    for (unsigned long size : sizes)
    {
        storage.AllocateBBSRAM(size);
    }
}
