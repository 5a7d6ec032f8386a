#pragma once

#include "TVNet/Core/ConnectionTerminatedBehaviourDelegate.h"
#include "TVNet/Core/TVNetTypes.h"

// Placeholder until the link builder lands in this file.
class cSystemBuilder
{
public:
    cSystemBuilder(const char* name, int numberOfParameters, UWORD cacheSize,
                   cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour behaviour,
                   cConnectionTerminatedBehaviourDelegate* delegate);
    virtual ~cSystemBuilder() = default;
    void AbortAllLinksAndExitbusy();
};
