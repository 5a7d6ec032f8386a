#include "ReridOdo/Core/ReridOdoMIDIManager.h"

#include "ReridOdo/Core/AudioCoreRX.h"

cReridOdoMIDIManager::cReridOdoMIDIManager(const char* name, cAudioCoreRX* audioCore, cNonVolatileStorageManager&)
    : cNetObject(name, NUMBER_OF_PARAMETERS)
{
    audioCore->SetReridOdoMIDIManager(this);
}

cReridOdoMIDIManager::~cReridOdoMIDIManager()
{
    Unregister();
}
