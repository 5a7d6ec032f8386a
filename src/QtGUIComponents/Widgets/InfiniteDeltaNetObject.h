#pragma once

#include "TVNet/Core/NetObject.h"

class cInfiniteDeltaDriver;

// Takes signed steps on its one parameter and hands them to its driver; they
// are not passed on.
class cInfiniteDeltaNetObject : public cNetObject
{
public:
    cInfiniteDeltaNetObject(const char* Name, cInfiniteDeltaDriver* Driver);
    ~cInfiniteDeltaNetObject() override;

    void EntrypointMessage(cTVNetMessage& message) override;

private:
    cInfiniteDeltaDriver* mDriver;
};
