#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"

#include <initializer_list>

// The next count values of a type in the storage image; every object takes its
// blocks in one fixed order, so the same fields land in the same place on
// every start.
template <typename T> T* AllocateStorageBlock(cNonVolatileStorageManager& storage, int count = 1)
{
    return static_cast<T*>(storage.AllocateBBSRAM(sizeof(T) * count));
}

// The same for a field whose type says what to take.
template <typename T> void AllocateStorageBlock(cNonVolatileStorageManager& storage, T*& field)
{
    field = AllocateStorageBlock<T>(storage);
}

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
