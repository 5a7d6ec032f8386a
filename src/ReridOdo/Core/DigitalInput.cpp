#include "ReridOdo/Core/DigitalInput.h"

#include "TVNet/Core/Trace.h"

cDigitalInput::cDigitalInput(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    AddDriver(PRIORITY, KICK_PERIOD);
    USBStart();
}

cDigitalInput::~cDigitalInput()
{
    RemoveDriver();
}

bool cDigitalInput::USBSetup()
{
    if (mDone)
    {
        return false;
    }
    switch (mSetupStep)
    {
    case 0:
        mSetupStep = 1;
        break;
    case 1:
        mDone = true;
        mSetupStep = 2;
        break;
    default:
        TRACE_ERROR("Unreachable state");
        ++mSetupStep;
        break;
    }
    return true;
}
