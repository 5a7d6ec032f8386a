#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <vector>

// Told when a pattern has matched, with the input bytes that matched it.
class cMIDIMatchTriggerListener
{
public:
    virtual ~cMIDIMatchTriggerListener() = default;
    virtual void MIDIMatchTriggered(int identifier, const std::vector<UBYTE>& bytes) = 0;
};
