#include "Surface/Core/ExternalScreenNetObject.h"

cExternalScreenNetObject::cExternalScreenNetObject() : cNetObject(OBJECT_NAME, NUMBER_OF_PARAMETERS) {}

cExternalScreenNetObject::~cExternalScreenNetObject()
{
    Unregister();
}
