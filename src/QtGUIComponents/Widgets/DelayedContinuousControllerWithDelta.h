#pragma once

#include "TVNet/Core/ContinuousControllerWithDelta.h"

class cUserControlDelayedCCDeltaDriverQObject;

// Publishes its control's value only once it has been still for a second, so
// a control that is being turned sends one value instead of a stream.
class cDelayedContinuousControllerWithDelta : public cContinuousControllerWithDelta
{
public:
    static constexpr UWORD QUIET_TICKS = 50;

    cDelayedContinuousControllerWithDelta(const char* name, cUserControlDelayedCCDeltaDriverQObject* driver,
                                          UWORD numberOfParameters);

    void ActionTick() override;

private:
    cUserControlDelayedCCDeltaDriverQObject* mDelayedDriver;
    UWORD mCountdown = 0;
};
