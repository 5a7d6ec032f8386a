#include "ReridOdo/Core/USBDriverBase.h"

#include "ReridOdo/Core/USBManager.h"

cUSBDriverBase::cUSBDriverBase(cUSBManager* manager) : mUSBManager(manager) {}

cUSBDriverBase::~cUSBDriverBase()
{
    if (mRegistered)
    {
        mUSBManager->RemoveDriver(this);
    }
}

void cUSBDriverBase::AddDriver(UBYTE id, UBYTE sub)
{
    if (!mUSBManager)
    {
        return;
    }
    mDriverId = id;
    mDriverSubId = sub;
    mRegistered = true;
    mUSBManager->AddDriver(this);
}
