#include "Surface/Core/SurfaceRoleManager.h"

cSurfaceRoleManager::cSurfaceRoleManager(cSurface*, cNonVolatileStorageManager&) {}
