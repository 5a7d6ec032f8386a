#include "TVNet/Core/ObjectHandleCache.h"

#include "TVNet/Core/Syscall.h"

#include <cstring>

namespace
{
constexpr UBYTE ITEM_WRITTEN = 10;
}

cObjectHandleCache::cObjectHandleCache(UWORD capacity)
    : mCapacity(capacity), mItems(capacity > 0 ? new sObjectHandleCacheItem[capacity] : nullptr)
{
}

cObjectHandleCache::~cObjectHandleCache()
{
    delete[] mItems;
}

void cObjectHandleCache::AddObjectToCache(const char* path, UWORD connectionId, UWORD handle)
{
    if (mCapacity == 0)
    {
        return;
    }
    sObjectHandleCacheItem& item = mItems[mWriteIndex];
    strlcpy(item.mName, path, sObjectHandleCacheItem::NAME_SIZE);
    item.mConnectionId = connectionId;
    item.mHandle = handle;
    item.mValid = ITEM_WRITTEN;
    mWriteIndex = UWORD((mWriteIndex + 1) % mCapacity);
}

bool cObjectHandleCache::TryCacheFind(const char* path, UWORD& connectionId, UWORD& handle)
{
    for (int visited = 0; visited < mCapacity; ++visited)
    {
        const UWORD index = UWORD((mLastHitIndex + visited) % mCapacity);
        const sObjectHandleCacheItem& item = mItems[index];
        if (item.mValid && std::strcmp(item.mName, path) == 0)
        {
            connectionId = item.mConnectionId;
            handle = item.mHandle;
            mLastHitIndex = index;
            return true;
        }
    }
    return false;
}

void cObjectHandleCache::ClearObjectCache(UWORD connectionId)
{
    for (int i = 0; i < mCapacity; ++i)
    {
        if (connectionId == INVALID_CONNECTION_ID || mItems[i].mConnectionId == connectionId)
        {
            mItems[i].mValid = 0;
        }
    }
}
