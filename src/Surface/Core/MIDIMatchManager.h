#pragma once

#include "Surface/Core/MIDIMatchNibble.h"

#include <map>
#include <memory>
#include <utility>

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;
class cMIDIMatchProcessState;
class cMIDIMatchTriggerListener;

// Matches many wildcard patterns over one MIDI byte stream at once: the
// patterns share a tree of nibbles, and a partial match starts at every byte.
class cMIDIMatchManager
{
public:
    explicit cMIDIMatchManager(cMIDIMatchTriggerListener* listener);
    virtual ~cMIDIMatchManager();

    cMIDIMatchManager(const cMIDIMatchManager&) = delete;
    cMIDIMatchManager& operator=(const cMIDIMatchManager&) = delete;

    // The node where the pattern ends. A duplicate identifier is traced and
    // the new pattern takes the identifier over.
    cMIDIMatchBranchNode* AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern);
    void RemoveMIDIMatchIdentifierFromTree(int identifier);
    bool EndpointIdentifierExists(int identifier) const { return mIndex.count(identifier) != 0; }
    const cMIDIMatchBranchNodeEndpoint* GetEndpoint(int identifier) const;
    void ProcessByte(UBYTE byte);
    size_t GetNumberOfStates() const;

private:
    void ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* start);

    cMIDIMatchTriggerListener* mListener;
    std::unique_ptr<cMIDIMatchBranchNode> mRoot;
    std::vector<cMIDIMatchProcessState> mStates;
    std::map<int, std::pair<cMIDIMatchBranchNode*, cMIDIMatchBranchNodeEndpoint*>> mIndex;
};
