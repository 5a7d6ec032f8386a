#include "TVNet/Core/StaticTVNetMessPool.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

cStaticTVNetMessPool::cStaticTVNetMessPool(UWORD dataSize, ULONG initialCount, ULONG maximumCount,
                                           ULONG growthIncrement)
    : mDataSize(dataSize), mInitialCount(initialCount), mMaximumCount(maximumCount), mGrowthIncrement(growthIncrement)
{
    if (mMaximumCount != 0 && mInitialCount != mMaximumCount)
    {
        if (mGrowthIncrement == 0)
        {
            TRACE_ERROR("No GrowthIncrement set, but Initial != Max, so growth expected!");
        }
        else if ((mMaximumCount - mInitialCount) % mGrowthIncrement != 0)
        {
            TRACE_ERROR("GrowthIncrement set, but not a modulo of the Max! %lu",
                        static_cast<unsigned long>((mMaximumCount - mInitialCount) % mGrowthIncrement));
        }
    }
    CreateNewMessages(mInitialCount);
}

cStaticTVNetMessPool::~cStaticTVNetMessPool()
{
    for (cTVNetMessage* message : mStack)
    {
        delete message;
    }
}

void cStaticTVNetMessPool::CreateNewMessages(ULONG count)
{
    mStack.reserve(mCreated + count);
    for (ULONG i = 0; i < count; ++i)
    {
        mStack.push_back(new cTVNetMessage(mDataSize));
    }
    mCreated += count;
}

cTVNetMessage* cStaticTVNetMessPool::GetTVNetMessage()
{
    if (mStack.empty())
    {
        if ((mMaximumCount != 0 && mCreated >= mMaximumCount) || mGrowthIncrement == 0)
        {
            TRACE_ERROR("Mess Pools Full");
            return nullptr;
        }
        CreateNewMessages(mGrowthIncrement);
    }
    cTVNetMessage* message = mStack.back();
    mStack.pop_back();
    return message;
}

void cStaticTVNetMessPool::ReturnTVNetMessage(cTVNetMessage* message)
{
    mStack.push_back(message);
}
