#include "Surface/Core/SurfacePortBSocketType.h"

#include "TVNet/Core/Syscall.h"

cSurfacePortBSocketType::cSurfacePortBSocketType(const char* name, cSurface* surface, UBYTE index)
    : cPortBSocketType(name, index), mSurface(surface)
{
}

cSurfacePortBSocketType::~cSurfacePortBSocketType()
{
    Unregister();
}

void cSurfacePortBSocketType::CreateAssignments(const char* rackName)
{
    strlcpy(mRackName, rackName, sizeof(mRackName));
}
