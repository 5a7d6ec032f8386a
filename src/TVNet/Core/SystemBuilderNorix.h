#pragma once

#include "TVNet/Core/SystemBuilder.h"
#include "TVNet/Core/SystemBusyTrigger.h"

// The console's link builder: the system counts as busy while it makes links.
class cSystemBuilderNorix : public cSystemBuilder, public cSystemBusyTrigger
{
public:
    static constexpr const char* OBJECT_NAME = "Norix System Builder";

    explicit cSystemBuilderNorix(cConnectionTerminatedBehaviourDelegate* delegate);

    void EnterBusy() override;
    void ExitBusy() override;
};
