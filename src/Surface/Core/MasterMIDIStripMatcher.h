#pragma once

#include "TVNet/Core/NetObject.h"

// Feeds the surface's MIDI to the MIDI strips' patterns.
// Not finished: it registers and drops every byte; the patterns come with
// the MIDI strips.
class cMasterMIDIStripMatcher : public cNetObject
{
public:
    static constexpr const char* OBJECT_NAME = "MIDI Strip Matcher";

    cMasterMIDIStripMatcher() : cNetObject(OBJECT_NAME, 1) {}
    ~cMasterMIDIStripMatcher() override { Unregister(); }

    void ProcessByte(UBYTE) {}
};
