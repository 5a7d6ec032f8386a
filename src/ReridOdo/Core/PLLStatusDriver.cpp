#include "ReridOdo/Core/PLLStatusDriver.h"

cPLLStatusDriver::cPLLStatusDriver(cClockSourceSelectorDriver* clockDriver)
    : cSwitchBaseDriver(OBJECT_NAME, true), mClockDriver(clockDriver)
{
}
