#include "TouchScreen/Core/UITalkbackNetObject.h"

cUITalkbackNetObject::cUITalkbackNetObject(const char* Name) : QObject(nullptr), cNetObject(Name, NUMBER_OF_PARAMETERS)
{
}

cUITalkbackNetObject::~cUITalkbackNetObject()
{
    Unregister();
}
