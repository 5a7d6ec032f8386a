#pragma once

#include "TVNet/Core/TVNetMessPoolBase.h"
#include "TVNet/Core/TVNetTypes.h"

// Messages longer than the static pools hold, made on demand.
class cDynamicTVNetMessPool : public cTVNetMessPoolBase
{
public:
    // cap: data bytes allowed out at once; 0 is no cap.
    explicit cDynamicTVNetMessPool(ULONG cap);

    cTVNetMessage* GetTVNetMessage(UWORD length);
    void ReturnTVNetMessage(cTVNetMessage* message) override;

    SLONG GetBytesInUse() const { return mBytesInUse; }

private:
    ULONG mCap;
    SLONG mBytesInUse = 0;
};
