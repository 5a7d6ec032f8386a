#include "Surface/Core/SurfaceWordClockOutSelectorDriver.h"

#include "Surface/Core/SurfaceWordClockOutSync.h"
#include "TVNet/Core/Trace.h"

cSurfaceWordClockOutSelectorDriver::cSurfaceWordClockOutSelectorDriver(cUSBManager* usbManager)
    : cUSBDriverBase(usbManager)
{
    mSync = new cSurfaceWordClockOutSync(this);
    AddDriver(PRIORITY, KICK_PERIOD);
}

cSurfaceWordClockOutSelectorDriver::~cSurfaceWordClockOutSelectorDriver()
{
    RemoveDriver();
    delete mSync;
}

void cSurfaceWordClockOutSelectorDriver::SetWordClkOutConfigByte(eWordClockOut rate)
{
    if (!GetWordClockOutSelectByte(rate, mSelect))
    {
        TRACE_ERROR("Unhandled eWordClockOut %d", int(rate));
    }
    mChanged = 1;
}

bool cSurfaceWordClockOutSelectorDriver::USBSetup()
{
    if (!mChanged)
    {
        return false;
    }
    mChanged = 0;
    return true;
}
