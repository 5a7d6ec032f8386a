#include "QZTCommon/PortBSocketType.h"

cPortBSocketType::cPortBSocketType(const char* name, UBYTE index)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mIndex(index)
{
}

cPortBSocketType::~cPortBSocketType()
{
    Unregister();
}
