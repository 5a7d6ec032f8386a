#include "Surface/Core/SurfaceUserIdentification.h"

#include "TVNet/Core/Syscall.h"

cSurfaceUserIdentification::cSurfaceUserIdentification(cSurface*, cNonVolatileStorageManager*,
                                                       const char* userManagerName)
{
    strlcpy(mUserManagerName, userManagerName, sizeof(mUserManagerName));
}
