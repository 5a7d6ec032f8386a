#include "ReridOdo/Core/DynamicsUnit.h"

#include "TVNet/Core/Trace.h"

void cDynamicsUnit::SetZarelType(eDynamicsType Type)
{
    if (Type != DYNAMICS_TYPE_0 && Type != DYNAMICS_TYPE_1)
    {
        TRACE_ERROR("Unhandled DynamicsType: %d", int(Type));
        return;
    }
    mZarelType = Type;
}
