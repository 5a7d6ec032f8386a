#pragma once

#include "TVNet/Core/ContinuousController.h"

class cContinuousControllerWithDeltaDriver;

// A continuous controller that also sends its driver's relative movements
// (parameter 4) and applies those it receives.
class cContinuousControllerWithDelta : public cContinuousController
{
public:
    cContinuousControllerWithDelta(const char* name, cContinuousControllerWithDeltaDriver* driver,
                                   UWORD numberOfParameters);

    void EntrypointMessage(cTVNetMessage& message) override;
    void ActionTick() override;

    void ContinuousControllerDelta(cTVNetMessage* message);
    // The delta step of each tick.
    void SlowDeltaGeneration();

    // In slow mode two readings are summed and sent every second tick.
    void SetSlowDeltaGeneration(bool slow) { mSlowDeltaGeneration = slow; }
    bool GetSlowDeltaGeneration() const { return mSlowDeltaGeneration; }

private:
    void InformObjectsOfDelta(UWORD delta);

    cContinuousControllerWithDeltaDriver* mDeltaDriver;
    bool mSlowDeltaGeneration = false;
    UWORD mHeldDelta = 0;
    bool mHolding = false;
};
