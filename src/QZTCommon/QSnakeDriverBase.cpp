#include "QZTCommon/QSnakeDriverBase.h"

cQSnakeDriverBase::cQSnakeDriverBase(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cQSnakeDriverBase::~cQSnakeDriverBase()
{
    Unregister();
}
