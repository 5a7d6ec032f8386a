#pragma once

#include "TVNet/Core/DynamicTVNetMessPool.h"
#include "TVNet/Core/StaticTVNetMessPool.h"

// The messages the router queues: a small and a large static pool, and a
// dynamic pool for anything longer. Not thread-safe.
class cTVNetMessagePool
{
public:
    static constexpr UWORD SMALL_MESSAGE_SIZE = 10;
    static constexpr UWORD LARGE_MESSAGE_SIZE = 1280;

    cTVNetMessagePool();
    virtual ~cTVNetMessagePool() = default;

    cTVNetMessage* GetTVNetMessage(UWORD length);
    // Chooses the pool by the message's current length.
    void ReturnTVNetMessage(cTVNetMessage* message);

    const cStaticTVNetMessPool& SmallPool() const { return mSmall; }
    const cStaticTVNetMessPool& LargePool() const { return mLarge; }
    const cDynamicTVNetMessPool& DynamicPool() const { return mDynamic; }

private:
    cStaticTVNetMessPool mSmall;
    cStaticTVNetMessPool mLarge;
    cDynamicTVNetMessPool mDynamic;
};
