#include "ReridOdo/Core/FXManagerDriver.h"

#include "ReridOdo/Core/FXManagerNetObject.h"

#include <cstdio>

cFXManagerDriver::cFXManagerDriver(UBYTE slot, cMonitorManager* monitorManager) : mMonitorManager(monitorManager)
{
    char name[32];
    snprintf(name, sizeof(name), "FX Manager %02d", slot + 1);
    mFXManager = std::make_unique<cFXManagerNetObject>(name);
}

cFXManagerDriver::~cFXManagerDriver() = default;

void cFXManagerDriver::SetRecallFilter(bool filter)
{
    mFXManager->SetRecallSafe(filter);
}

bool cFXManagerDriver::GetRecallFilter() const
{
    return mFXManager->GetRecallSafe();
}
