#pragma once

#include "Surface/Core/MIDIStripMatcher.h"

#include <map>
#include <vector>

// The surface's one matcher, owned by the surface MIDI manager, which hands it
// every MIDI byte it receives. It keeps a copy of each setting so that a new
// subscriber of a setting parameter gets it at once.
class cMasterMIDIStripMatcher : public cMIDIStripMatcher
{
public:
    static constexpr const char* OBJECT_NAME = "MIDI Strip Matcher";

    cMasterMIDIStripMatcher();
    ~cMasterMIDIStripMatcher() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD method, UWORD sourceMethod) override;
    bool MIDISettingMessageReceived(int identifier, const cTVNetMessage& message) override;

    // Length byte then bytes; an identifier never set packs as length 0.
    void PackMIDISettingMessage(int identifier, cTVNetMessage& message) const;

private:
    std::map<int, std::vector<UBYTE>> mSettings;
};
