#include "TVNet/Core/TVNetMessagePool.h"

#include "TVNet/Core/TVNetMessage.h"

cTVNetMessagePool::cTVNetMessagePool()
    : mSmall(SMALL_MESSAGE_SIZE, 300000, 0, 10000), mLarge(LARGE_MESSAGE_SIZE, 10000, 0, 100), mDynamic(0)
{
}

cTVNetMessage* cTVNetMessagePool::GetTVNetMessage(UWORD length)
{
    if (length <= SMALL_MESSAGE_SIZE)
    {
        return mSmall.GetTVNetMessage();
    }
    if (length <= LARGE_MESSAGE_SIZE)
    {
        return mLarge.GetTVNetMessage();
    }
    return mDynamic.GetTVNetMessage(length);
}

void cTVNetMessagePool::ReturnTVNetMessage(cTVNetMessage* message)
{
    const UWORD length = message->GetLength();
    if (length <= SMALL_MESSAGE_SIZE)
    {
        mSmall.ReturnTVNetMessage(message);
    }
    else if (length <= LARGE_MESSAGE_SIZE)
    {
        mLarge.ReturnTVNetMessage(message);
    }
    else
    {
        mDynamic.ReturnTVNetMessage(message);
    }
}
