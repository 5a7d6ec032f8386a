#pragma once

#include "TVNet/Core/NetObject.h"

class cNonLinearContCntrDriver;

// The network side of a non-linear controller: the table value on 0x1000 and
// the linear index on 0x1004, each published at the tick after it changes.
class cNonLinearContCntrNetObject : public cNetObject
{
public:
    cNonLinearContCntrNetObject(const char* Name, cNonLinearContCntrDriver* Driver, UWORD NumberOfParameters);
    ~cNonLinearContCntrNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;

    void InformObjectsOfNewControllerValue();
    void InformObjectsOfNewLinearValue();
    void ContinuousControllerValue(cTVNetMessage* message);
    void LinearContinuousControllerValue(cTVNetMessage* message);

private:
    // Fills the reply with a range of two words and a zero byte.
    void WriteRange(UWORD Lower, UWORD Upper);

    cNonLinearContCntrDriver* mDriver;
    UWORD mLastSentValue = 0;
    UWORD mLastSentIndex = 0;
    bool mFirstTick = true;
};
