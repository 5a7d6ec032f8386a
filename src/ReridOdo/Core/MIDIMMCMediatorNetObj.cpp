#include "ReridOdo/Core/MIDIMMCMediatorNetObj.h"

cMIDIMMCMediatorNetObj::cMIDIMMCMediatorNetObj(const char* name) : cNetObject(name, NUMBER_OF_PARAMETERS) {}

cMIDIMMCMediatorNetObj::~cMIDIMMCMediatorNetObj()
{
    Unregister();
}
