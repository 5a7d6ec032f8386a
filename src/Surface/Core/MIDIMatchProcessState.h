#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <vector>

class cMIDIMatchBranchNode;
class cMIDIMatchBranchNodeEndpoint;

// One partial match in progress: where it stands in the tree, the input
// nibbles it has consumed, and the patterns it must not trigger again.
class cMIDIMatchProcessState
{
public:
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE nibble);
    cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& nibbles,
                           const std::vector<cMIDIMatchBranchNodeEndpoint*>& exclusions);

    // Steps on by one nibble, triggering the patterns it completes; forks go
    // to newStates. The state ends (null node) when no child fits.
    void ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState>& newStates,
                       std::vector<cMIDIMatchBranchNodeEndpoint*>& reached);
    void UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& reached);
    void RemoveImpossibleEndpoints();
    bool IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;
    cMIDIMatchBranchNode* GetCurrentMatchBranchNode() const { return mNode; }

    static bool ProcessStateCurrentBranchNodeIsNull(const cMIDIMatchProcessState& state) { return !state.mNode; }
    static bool EndpointIsNull(const cMIDIMatchBranchNodeEndpoint* endpoint) { return !endpoint; }

private:
    cMIDIMatchBranchNode* mNode;
    std::vector<UBYTE> mMatched;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mExcluded;
};
