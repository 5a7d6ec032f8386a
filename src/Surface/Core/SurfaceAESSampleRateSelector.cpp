#include "Surface/Core/SurfaceAESSampleRateSelector.h"

cSurfaceAESSampleRateSelector::cSurfaceAESSampleRateSelector(cNonVolatileStorageManager&)
    : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS)
{
}

cSurfaceAESSampleRateSelector::~cSurfaceAESSampleRateSelector()
{
    Unregister();
}
