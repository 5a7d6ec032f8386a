#include "ReridOdo/Core/WordClockOutSelectorDriver.h"

#include "ReridOdo/Core/WordClockOutSelector.h"
#include "TVNet/Core/Trace.h"

cWordClockOutSelectorDriver::cWordClockOutSelectorDriver(cUSBManager* usbManager, cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager)
{
    mSelector = new cWordClockOutSelector(storage, this);
    AddDriver(PRIORITY, KICK_PERIOD);
}

cWordClockOutSelectorDriver::~cWordClockOutSelectorDriver()
{
    RemoveDriver();
    delete mSelector;
}

void cWordClockOutSelectorDriver::SetWordClkOutConfigByte(eWordClockOut rate)
{
    if (!GetWordClockOutSelectByte(rate, mSelect))
    {
        TRACE_ERROR("Unhandled eWordClockOut %d", int(rate));
    }
    mChanged = 1;
}

bool cWordClockOutSelectorDriver::USBSetup()
{
    if (!mChanged)
    {
        return false;
    }
    mChanged = 0;
    return true;
}
