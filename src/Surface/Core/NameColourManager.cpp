#include "Surface/Core/NameColourManager.h"

cNameColourManager::cNameColourManager(const char* name, UBYTE channels, eLCDBacklightColours, const char*,
                                       cNonVolatileStorageManager&, eChannelStripType stripType, UBYTE)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mNumberOfChannels(channels), mStripType(stripType)
{
}

cNameColourManager::~cNameColourManager()
{
    Unregister();
}
