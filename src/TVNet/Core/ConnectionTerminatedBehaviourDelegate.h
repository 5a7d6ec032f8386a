#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Decides what the system builder gives up when a connection ends.
class cConnectionTerminatedBehaviourDelegate
{
public:
    enum eConnectionTerminatedBehaviour
    {
        eAbandonUnitLinks = 0, // the commands addressed to the lost unit
        eAbortAllLinks = 1     // every queued command
    };

    virtual ~cConnectionTerminatedBehaviourDelegate() = default;
    virtual eConnectionTerminatedBehaviour GetConnectionTerminatedBehaviour(UWORD connectionId) = 0;
};
