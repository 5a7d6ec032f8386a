#pragma once

#include "TVNet/Core/TVNetTypes.h"

// One remembered answer of a name look-up.
struct sObjectHandleCacheItem
{
    static constexpr int NAME_SIZE = 128;

    char mName[NAME_SIZE] = {};
    UWORD mConnectionId = INVALID_CONNECTION_ID;
    UWORD mHandle = INVALID_HANDLE;
    // Only zero or non-zero matters.
    UBYTE mValid = 0;
};

// A fixed ring of recent look-up answers: the oldest entry is overwritten
// first. It has no lock; its owner runs on the dispatcher thread.
class cObjectHandleCache
{
public:
    explicit cObjectHandleCache(UWORD capacity);
    ~cObjectHandleCache();

    cObjectHandleCache(const cObjectHandleCache&) = delete;
    cObjectHandleCache& operator=(const cObjectHandleCache&) = delete;

    void AddObjectToCache(const char* path, UWORD connectionId, UWORD handle);
    bool TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle);
    // 0xFFFF empties every entry.
    void ClearObjectCache(UWORD connectionId);

private:
    UWORD mCapacity;
    sObjectHandleCacheItem* mItems;
    UWORD mWriteIndex = 0;
    UWORD mLastHitIndex = 0;
};
