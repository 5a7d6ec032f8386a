#include "Surface/Core/SurfaceQSnakeAnalogueInputDriver.h"

cSurfaceQSnakeAnalogueInputDriver::cSurfaceQSnakeAnalogueInputDriver(cQSnakeDriverBase*, cNonVolatileStorageManager&,
                                                                     cSurfaceChannelMapper*, const char* nameFormat,
                                                                     UWORD count, bool, UBYTE)
{
    mObjects.AddNumbered(nameFormat, count);
}
