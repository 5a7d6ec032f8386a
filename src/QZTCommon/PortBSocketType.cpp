#include "QZTCommon/PortBSocketType.h"

cPortBSocketType::cPortBSocketType(const char* name, UBYTE index)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mIndex(index)
{
}

cPortBSocketType::~cPortBSocketType()
{
    Unregister();
}

UBYTE cPortBSocketType::GetSocketType(int channel) const
{
    return channel >= 0 && channel < NUMBER_OF_CHANNELS ? mSocketTypes[channel] : 0;
}

void cPortBSocketType::SetSocketType(int channel, UBYTE type)
{
    if (channel >= 0 && channel < NUMBER_OF_CHANNELS)
    {
        mSocketTypes[channel] = type;
    }
}
