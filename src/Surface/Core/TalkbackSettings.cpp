#include "Surface/Core/TalkbackSettings.h"

cTalkbackSettings::cTalkbackSettings(const char* name, cSwitchLEDUSBDriver*, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
}

cTalkbackSettings::~cTalkbackSettings()
{
    Unregister();
}
