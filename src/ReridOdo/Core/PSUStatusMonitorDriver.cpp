#include "ReridOdo/Core/PSUStatusMonitorDriver.h"

#include "ReridOdo/Core/PSUStatusMonitor.h"
#include "ReridOdo/Core/USBManager.h"

cPSUStatusMonitorDriver::cPSUStatusMonitorDriver(cUSBManager* usbManager) : cUSBDriverBase(usbManager)
{
    mStatusMonitor = new cPSUStatusMonitor(this);
    AddDriver(PRIORITY, KICK_PERIOD);
}

cPSUStatusMonitorDriver::~cPSUStatusMonitorDriver()
{
    RemoveDriver();
    delete mStatusMonitor;
}

bool cPSUStatusMonitorDriver::USBSetup()
{
    if (IsKicked())
    {
        SetKicked(false);
        mPSU1 = mUSBManager->USBGetPortPin(PSU_1_PIN) ? 1 : 0;
        mPSU2 = mUSBManager->USBGetPortPin(PSU_2_PIN) ? 1 : 0;
    }
    return false;
}
