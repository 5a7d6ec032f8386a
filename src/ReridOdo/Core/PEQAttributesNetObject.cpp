#include "ReridOdo/Core/PEQAttributesNetObject.h"

cPEQAttributesNetObject::cPEQAttributesNetObject(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cPEQAttributesNetObject::~cPEQAttributesNetObject()
{
    Unregister();
}
