#include "TVNet/Core/SystemBuilderNorix.h"

namespace
{
constexpr UWORD CACHE_SIZE = 40;
}

cSystemBuilderNorix::cSystemBuilderNorix(cConnectionTerminatedBehaviourDelegate* delegate)
    : cSystemBuilder(OBJECT_NAME, 0, CACHE_SIZE, cConnectionTerminatedBehaviourDelegate::eAbandonUnitLinks, delegate),
      cSystemBusyTrigger(OBJECT_NAME)
{
}

void cSystemBuilderNorix::EnterBusy()
{
    cSystemBuilder::EnterBusy();
    SetTriggerIsBusy(IsBusy());
}

void cSystemBuilderNorix::ExitBusy()
{
    cSystemBuilder::ExitBusy();
    SetTriggerIsBusy(IsBusy());
}
