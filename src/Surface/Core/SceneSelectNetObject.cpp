#include "Surface/Core/SceneSelectNetObject.h"

cSceneSelectNetObject::cSceneSelectNetObject() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cSceneSelectNetObject::~cSceneSelectNetObject()
{
    Unregister();
}

void cSceneSelectNetObject::CreateAssignments() {}
