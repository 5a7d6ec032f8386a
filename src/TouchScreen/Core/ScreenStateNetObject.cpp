#include "TouchScreen/Core/ScreenStateNetObject.h"

cScreenStateNetObject::cScreenStateNetObject(eTouchScreenType Type) : cNetObject(GetObjectName(Type), 1) {}

cScreenStateNetObject::~cScreenStateNetObject()
{
    Unregister();
}

const char* cScreenStateNetObject::GetObjectName(eTouchScreenType Type)
{
    return Type == PROCESSING_SCREEN ? "Processing Screen State NetObject" : "Settings Screen State NetObject";
}
