#include "Surface/Core/ChannelMapperDiscovery.h"

cChannelMapperDiscovery::cChannelMapperDiscovery(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cChannelMapperDiscovery::~cChannelMapperDiscovery()
{
    Unregister();
}

void cChannelMapperDiscovery::FarEndGigaVNXIdChanging(eGigaVNXConnection) {}

void cChannelMapperDiscovery::FarEndGigaVNXIdChanged(eGigaVNXConnection current)
{
    mFarEndGigaVNXConnection = current;
}
