#include "ReridOdo/Core/SceneCustomMIDI.h"

cSceneCustomMIDI::cSceneCustomMIDI(const char* name, const char* midiManagerName)
    : cNetObject(name, NUMBER_OF_PARAMETERS), mMIDIManagerName(midiManagerName)
{
}

cSceneCustomMIDI::~cSceneCustomMIDI()
{
    Unregister();
}
