#include "Surface/Core/RotaryWithDeltaAndInformWatchDriver.h"

cRotaryWithDeltaAndInformWatchDriver::cRotaryWithDeltaAndInformWatchDriver(const char* name, UWORD minimum,
                                                                           UWORD maximum)
    : cContinuousControllerWithDeltaAndInformWatchDriver(name, minimum, maximum, true)
{
}
