#include "ReridOdo/Core/USBDriverBase.h"

#include "ReridOdo/Core/USBManager.h"

cUSBDriverBase::cUSBDriverBase(cUSBManager* manager) : mUSBManager(manager) {}

cUSBDriverBase::~cUSBDriverBase()
{
    if (mRegistered)
    {
        RemoveDriver();
    }
}

void cUSBDriverBase::AddDriver(UBYTE priority, UBYTE kickPeriod)
{
    if (!mUSBManager)
    {
        return;
    }
    mRegistered = mUSBManager->AddDriver(this, priority, kickPeriod);
}

void cUSBDriverBase::RemoveDriver()
{
    if (!mUSBManager)
    {
        return;
    }
    mUSBManager->RemoveDriver(this);
    mRegistered = false;
}

void cUSBDriverBase::USBStart()
{
    if (mUSBManager)
    {
        mUSBManager->USBStart();
    }
}
