#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

#include "TVNet/Core/ContinuousControllerWithDelta.h"
#include "TVNet/Core/Trace.h"

cContinuousControllerWithDeltaDriver::cContinuousControllerWithDeltaDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum, bool levelType, bool create)
    : cContinuousControllerDriver(name, minimum, maximum, levelType, false)
{
    if (create)
    {
        mAudioObject = new cContinuousControllerWithDelta(name, this, 5);
    }
}

void cContinuousControllerWithDeltaDriver::UseSlowDeltaGeneration()
{
    auto* controller = dynamic_cast<cContinuousControllerWithDelta*>(mAudioObject);
    if (!controller)
    {
        TRACE_ERROR("Audio object not created!");
        return;
    }
    controller->SetSlowDeltaGeneration(true);
}

void cContinuousControllerWithDeltaDriver::ReverseLinkDelta(const char* name, UWORD parameter, UBYTE remove,
                                                            bool bidirect)
{
    LinkController(M_CONTINUOUS_CONTROLLER_DELTA, name, parameter, remove, false, bidirect, true);
}
