#include "TVNet/Core/SystemBusyTrigger.h"

#include "TVNet/Core/SystemBusyStatusNode.h"
#include "TVNet/Core/Trace.h"

cSystemBusyTrigger::cSystemBusyTrigger(const char* name) : mTriggerName(name)
{
    if (!gSystemBusyStatusNode)
    {
        TRACE_ERROR("No System Busy Node for busy trigger \"%s\"", name ? name : "");
        return;
    }
    gSystemBusyStatusNode->RegisterSystemBusyTrigger(this);
}

cSystemBusyTrigger::~cSystemBusyTrigger()
{
    if (gSystemBusyStatusNode)
    {
        gSystemBusyStatusNode->UnregisterSystemBusyTrigger(this);
    }
}

void cSystemBusyTrigger::SetTriggerIsBusy(bool busy)
{
    if (mBusy.exchange(busy) == busy)
    {
        return;
    }
    if (gSystemBusyStatusNode)
    {
        gSystemBusyStatusNode->UpdateBusyCount();
    }
}
