#include "Surface/Core/SurfaceQSnakeDigitalInputDriver.h"

cSurfaceQSnakeDigitalInputDriver::cSurfaceQSnakeDigitalInputDriver(cQSnakeDriverBase*, cNonVolatileStorageManager&,
                                                                   const char* nameFormat, UWORD count)
{
    mObjects.AddNumbered(nameFormat, count);
}
