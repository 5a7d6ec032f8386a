#include "Surface/Core/SurfaceQSnakeDigitalOutputDriver.h"

cSurfaceQSnakeDigitalOutputDriver::cSurfaceQSnakeDigitalOutputDriver(cQSnakeDriverBase*, cNonVolatileStorageManager&,
                                                                     const char* nameFormat, UWORD count)
{
    mObjects.AddNumbered(nameFormat, count);
}
