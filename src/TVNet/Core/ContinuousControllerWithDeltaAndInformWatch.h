#pragma once

#include "TVNet/Core/ContinuousControllerWithDelta.h"

// A delta controller that reports on parameter 5 whether anybody subscribes
// to its value or its movements, so a display can show that the control is
// followed.
class cContinuousControllerWithDeltaAndInformWatch : public cContinuousControllerWithDelta
{
public:
    cContinuousControllerWithDeltaAndInformWatch(const char* name, cContinuousControllerWithDeltaDriver* driver);

    void ActionTick() override;

    UWORD GetWatchCount() const { return mWatchCount; }

private:
    UWORD mWatchCount = 0;
};
