#pragma once

#include "TVNet/Core/ContinuousControllerWithDeltaDriver.h"

// A delta controller whose object also tells subscribers whether anybody
// follows the control.
class cContinuousControllerWithDeltaAndInformWatchDriver : public cContinuousControllerWithDeltaDriver
{
public:
    // Always creates a cContinuousControllerWithDeltaAndInformWatch of six parameters.
    cContinuousControllerWithDeltaAndInformWatchDriver(const char* name, UWORD minimum, UWORD maximum, bool levelType);
};
