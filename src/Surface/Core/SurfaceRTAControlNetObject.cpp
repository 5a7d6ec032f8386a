#include "Surface/Core/SurfaceRTAControlNetObject.h"

cSurfaceRTAControlNetObject::cSurfaceRTAControlNetObject(const char* name, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cSurfaceRTAControlNetObject::~cSurfaceRTAControlNetObject()
{
    Unregister();
}
