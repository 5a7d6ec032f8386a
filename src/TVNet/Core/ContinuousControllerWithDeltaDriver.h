#pragma once

#include "TVNet/Core/ContinuousControllerDriver.h"

// A continuous controller that also has a relative input (encoder deltas).
class cContinuousControllerWithDeltaDriver : public cContinuousControllerDriver
{
public:
    // Creates a cContinuousControllerWithDelta of five parameters when asked to.
    cContinuousControllerWithDeltaDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType, bool create);

    // The movement since the last call, 0 when none.
    virtual SWORD ReadControllerDelta() = 0;
    // Applies a relative movement received from the network.
    virtual void WriteControllerDelta(SWORD delta) = 0;

    // Sends deltas at half rate. Callers off the dispatcher thread hold the
    // dispatcher lock.
    void UseSlowDeltaGeneration();
    // Makes another object's parameter follow this controller's movements.
    void ReverseLinkDelta(const char* name, UWORD parameter, UBYTE remove, bool bidirect);
};
