#include "TVNet/Core/SystemBuilder.h"

cSystemBuilder::cSystemBuilder(const char*, int, UWORD, cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour,
                               cConnectionTerminatedBehaviourDelegate*)
{
}

void cSystemBuilder::AbortAllLinksAndExitbusy() {}
