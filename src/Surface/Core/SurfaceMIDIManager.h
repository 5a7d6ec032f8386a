#pragma once

#include "ReridOdo/Core/MIDIManager.h"

class cMasterMIDIStripMatcher;

// The surface's MIDI manager: every byte it parses, from a port or off-node,
// goes first to the MIDI strips' matcher, which it owns.
class cSurfaceMIDIManager : public cMIDIManager
{
public:
    static constexpr const char* OBJECT_NAME = "Surface MIDI Manager";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 3;

    cSurfaceMIDIManager();
    ~cSurfaceMIDIManager() override;

    void ProcessMessage(UBYTE byte) override;
    void OffNodeMessage(cTVNetMessage& message) override;

    cMasterMIDIStripMatcher* GetStripMatcher() const { return mStripMatcher; }

private:
    cMasterMIDIStripMatcher* mStripMatcher;
};
