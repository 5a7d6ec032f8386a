#include "ReridOdo/Core/VirtualSoundCheckIntermediate.h"

cVirtualSoundCheckIntermediate::cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo)
    : cUnitIntermediate(name, NUMBER_OF_PARAMETERS, 0, nullptr, nullptr), mInput(input), mStereo(stereo)
{
}
