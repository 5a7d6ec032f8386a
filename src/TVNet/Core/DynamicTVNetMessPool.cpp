#include "TVNet/Core/DynamicTVNetMessPool.h"

#include "TVNet/Core/TVNetMessage.h"
#include "TVNet/Core/Trace.h"

cDynamicTVNetMessPool::cDynamicTVNetMessPool(ULONG cap) : mCap(cap) {}

cTVNetMessage* cDynamicTVNetMessPool::GetTVNetMessage(UWORD length)
{
    // With cap 0 the unsigned (cap - 1) is the largest value, so nothing is refused.
    if (ULONG(mCap - 1) < ULONG(mBytesInUse))
    {
        TRACE_ERROR("Heap Memory Cap Reached");
        return nullptr;
    }
    mBytesInUse += length;
    return new cTVNetMessage(length);
}

void cDynamicTVNetMessPool::ReturnTVNetMessage(cTVNetMessage* message)
{
    mBytesInUse -= message->GetLength();
    delete message;
}
