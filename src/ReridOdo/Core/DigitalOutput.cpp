#include "ReridOdo/Core/DigitalOutput.h"

cDigitalOutput::cDigitalOutput(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(PRIORITY, KICK_PERIOD);
    USBStart();
}

cDigitalOutput::~cDigitalOutput()
{
    RemoveDriver();
}

bool cDigitalOutput::USBSetup()
{
    if (mDone)
    {
        return false;
    }
    mDone = true;
    return true;
}
