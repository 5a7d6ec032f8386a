#include "TVNet/Core/ContinuousControllerWithDeltaAndInformWatchDriver.h"

#include "TVNet/Core/ContinuousControllerWithDeltaAndInformWatch.h"

cContinuousControllerWithDeltaAndInformWatchDriver::cContinuousControllerWithDeltaAndInformWatchDriver(const char* name,
                                                                                                       UWORD minimum,
                                                                                                       UWORD maximum,
                                                                                                       bool levelType)
    : cContinuousControllerWithDeltaDriver(name, minimum, maximum, levelType, false)
{
    mAudioObject = new cContinuousControllerWithDeltaAndInformWatch(name, this);
}
