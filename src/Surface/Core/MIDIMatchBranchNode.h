#pragma once

#include "Surface/Core/MIDIMatchNibble.h"

class cMIDIMatchBranchNodeEndpoint;

// One nibble of the match tree. Wildcard children come first, so a match step
// sees them all before it stops at the one literal child that fits. Every node
// also lists the endpoints below it, which tells a partial match at once
// whether a pattern is still reachable.
class cMIDIMatchBranchNode
{
public:
    cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned depth);
    virtual ~cMIDIMatchBranchNode();

    cMIDIMatchBranchNode(const cMIDIMatchBranchNode&) = delete;
    cMIDIMatchBranchNode& operator=(const cMIDIMatchBranchNode&) = delete;

    void AddChildBranchNode(cMIDIMatchBranchNode* node);
    void RemoveChildBranchNode(cMIDIMatchBranchNode* node);
    void RemoveAllChildBranchNodes();
    void RemoveAllBranchNodeEndpoints();
    void AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);
    void RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint);

    bool HasChildBranchNodes() const { return !mChildren.empty(); }
    bool HasBranchNodeEndpoints() const { return !mEndpoints.empty(); }
    const std::vector<cMIDIMatchBranchNodeEndpoint*>& GetAllChildrensBranchNodeEndpoints() const
    {
        return mSubtreeEndpoints;
    }
    bool HasChildEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const;
    cMIDIMatchBranchNode* GetParentBranchNode() const { return mParent; }
    unsigned GetDepth() const { return mDepth; }
    sMIDIMatchNibble GetMIDIMatchByte() const { return mNibble; }

    // One match step: every fitting wildcard child and at most one literal
    // child; the endpoints of the fitting children are added to reached.
    std::vector<cMIDIMatchBranchNode*> GetNextBranchNodes(UBYTE nibble,
                                                          std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const;
    bool TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const;
    // The furthest node the list reaches by the insertion rule, and how many
    // nibbles of the list it used.
    cMIDIMatchBranchNode* GetFurthestBranchNodeForNibbleList(const std::vector<sMIDIMatchNibble>& nibbles,
                                                             size_t& used);
    void PrintBranch() const {}

private:
    sMIDIMatchNibble mNibble;
    unsigned mDepth;
    cMIDIMatchBranchNode* mParent = nullptr;
    std::vector<cMIDIMatchBranchNode*> mChildren;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mEndpoints;
    std::vector<cMIDIMatchBranchNodeEndpoint*> mSubtreeEndpoints;
};
