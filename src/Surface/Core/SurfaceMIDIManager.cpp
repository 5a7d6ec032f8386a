#include "Surface/Core/SurfaceMIDIManager.h"

cSurfaceMIDIManager::cSurfaceMIDIManager() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSurfaceMIDIManager::~cSurfaceMIDIManager()
{
    Unregister();
}
