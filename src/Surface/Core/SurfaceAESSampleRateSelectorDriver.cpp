#include "Surface/Core/SurfaceAESSampleRateSelectorDriver.h"

#include "TVNet/Core/Trace.h"

cSurfaceAESSampleRateSelectorDriver::cSurfaceAESSampleRateSelectorDriver(cUSBManager* usbManager,
                                                                         cNonVolatileStorageManager& storage)
    : cUSBDriverBase(usbManager)
{
    mSelector = new cSurfaceAESSampleRateSelector(storage, this);
    AddDriver(PRIORITY, KICK_PERIOD);
}

cSurfaceAESSampleRateSelectorDriver::~cSurfaceAESSampleRateSelectorDriver()
{
    RemoveDriver();
    delete mSelector;
}

void cSurfaceAESSampleRateSelectorDriver::SetAESSampleRateConfigByte(eAESSampleRate rate)
{
    if (rate > AES_SAMPLE_RATE_96K)
    {
        TRACE_ERROR("Unhandled eAESSampleRate");
        mSelect = 0;
    }
    else
    {
        mSelect = UBYTE(AES_SAMPLE_RATE_96K - rate);
    }
    mChanged = 1;
}

bool cSurfaceAESSampleRateSelectorDriver::USBSetup()
{
    if (!mChanged)
    {
        return false;
    }
    mChanged = 0;
    return true;
}
