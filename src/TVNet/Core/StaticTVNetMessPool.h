#pragma once

#include "TVNet/Core/TVNetMessPoolBase.h"
#include "TVNet/Core/TVNetTypes.h"

#include <vector>

// A stack of ready messages of one data size. Not thread-safe: used only under
// the router's buffer lock.
class cStaticTVNetMessPool : public cTVNetMessPoolBase
{
public:
    // maximum 0 means the pool grows without limit.
    cStaticTVNetMessPool(UWORD dataSize, ULONG initialCount, ULONG maximumCount, ULONG growthIncrement);
    ~cStaticTVNetMessPool() override;

    // Null when a maximum is set and every message is out.
    cTVNetMessage* GetTVNetMessage();
    void ReturnTVNetMessage(cTVNetMessage* message) override;
    void CreateNewMessages(ULONG count);

    ULONG GetNumberCreated() const { return mCreated; }
    ULONG GetNumberReady() const { return ULONG(mStack.size()); }

private:
    UWORD mDataSize;
    ULONG mInitialCount;
    ULONG mMaximumCount;
    ULONG mGrowthIncrement;
    ULONG mCreated = 0;
    std::vector<cTVNetMessage*> mStack;
};
