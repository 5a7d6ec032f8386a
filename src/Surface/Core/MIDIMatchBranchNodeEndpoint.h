#pragma once

#include "Surface/Core/MIDIMatchNibble.h"

#include <string>

class cMIDIMatchTriggerListener;

// One pattern in the match tree, at the node where it ends.
class cMIDIMatchBranchNodeEndpoint
{
public:
    cMIDIMatchBranchNodeEndpoint(cMIDIMatchTriggerListener* listener, int identifier,
                                 const std::vector<sMIDIMatchNibble>& pattern);

    // Packs the matched nibbles pairwise into bytes and tells the listener.
    void TriggerAction(const std::vector<UBYTE>& nibbles) const;
    // One character a nibble: a hexadecimal digit, or '*' for a wildcard.
    std::string GetStringToMatch() const;
    int GetIdentifier() const { return mIdentifier; }

private:
    cMIDIMatchTriggerListener* mListener;
    int mIdentifier;
    std::vector<sMIDIMatchNibble> mPattern;
};
