#include "Surface/Core/MIDIMatchManager.h"

#include "Surface/Core/MIDIMatchBranchNode.h"
#include "Surface/Core/MIDIMatchBranchNodeEndpoint.h"
#include "Surface/Core/MIDIMatchProcessState.h"
#include "TVNet/Core/Trace.h"

#include <algorithm>

cMIDIMatchManager::cMIDIMatchManager(cMIDIMatchTriggerListener* listener)
    : mListener(listener), mRoot(new cMIDIMatchBranchNode(sMIDIMatchNibble{}, 0))
{
}

cMIDIMatchManager::~cMIDIMatchManager() = default;

cMIDIMatchBranchNode*
cMIDIMatchManager::AddMIDIMatchNibbleListIdentifierToTree(const sMIDIMatchByteListIdentifier& pattern)
{
    if (EndpointIdentifierExists(pattern.mIdentifier))
    {
        TRACE_ERROR("Identifier %d is alread in use", pattern.mIdentifier);
    }
    size_t used = 0;
    cMIDIMatchBranchNode* node = mRoot->GetFurthestBranchNodeForNibbleList(pattern.mPattern, used);
    for (; used < pattern.mPattern.size(); ++used)
    {
        cMIDIMatchBranchNode* child = new cMIDIMatchBranchNode(pattern.mPattern[used], unsigned(used + 1));
        node->AddChildBranchNode(child);
        node = child;
    }
    auto* endpoint = new cMIDIMatchBranchNodeEndpoint(mListener, pattern.mIdentifier, pattern.mPattern);
    node->AddBranchNodeEndpoint(endpoint);
    mIndex[pattern.mIdentifier] = {node, endpoint};
    return node;
}

void cMIDIMatchManager::RemoveMIDIMatchIdentifierFromTree(int identifier)
{
    const auto found = mIndex.find(identifier);
    if (found == mIndex.end())
    {
        return;
    }
    cMIDIMatchBranchNode* node = found->second.first;
    cMIDIMatchBranchNodeEndpoint* endpoint = found->second.second;
    mIndex.erase(found);
    node->RemoveBranchNodeEndpoint(endpoint);

    std::vector<cMIDIMatchBranchNode*> removed;
    while (node != mRoot.get() && !node->HasBranchNodeEndpoints() && !node->HasChildBranchNodes())
    {
        cMIDIMatchBranchNode* parent = node->GetParentBranchNode();
        removed.push_back(node);
        parent->RemoveChildBranchNode(node);
        node = parent;
    }
    mStates.erase(std::remove_if(mStates.begin(), mStates.end(),
                                 [&](const cMIDIMatchProcessState& state) {
                                     return std::find(removed.begin(), removed.end(),
                                                      state.GetCurrentMatchBranchNode()) != removed.end();
                                 }),
                  mStates.end());
    for (cMIDIMatchProcessState& state : mStates)
    {
        state.RemoveImpossibleEndpoints();
    }
}

const cMIDIMatchBranchNodeEndpoint* cMIDIMatchManager::GetEndpoint(int identifier) const
{
    const auto found = mIndex.find(identifier);
    return found == mIndex.end() ? nullptr : found->second.second;
}

void cMIDIMatchManager::ProcessByte(UBYTE byte)
{
    ProcessNibble(UBYTE(byte >> 4), mRoot.get());
    ProcessNibble(UBYTE(byte & 0x0F), nullptr);
}

size_t cMIDIMatchManager::GetNumberOfStates() const
{
    return mStates.size();
}

void cMIDIMatchManager::ProcessNibble(UBYTE nibble, cMIDIMatchBranchNode* start)
{
    std::vector<cMIDIMatchBranchNodeEndpoint*> reached;
    std::vector<cMIDIMatchProcessState> newStates;
    if (start)
    {
        for (cMIDIMatchBranchNode* node : start->GetNextBranchNodes(nibble, reached))
        {
            newStates.emplace_back(node, nibble);
        }
    }
    for (cMIDIMatchProcessState& state : mStates)
    {
        state.ProcessNibble(nibble, newStates, reached);
    }
    mStates.erase(
        std::remove_if(mStates.begin(), mStates.end(), cMIDIMatchProcessState::ProcessStateCurrentBranchNodeIsNull),
        mStates.end());
    mStates.insert(mStates.end(), newStates.begin(), newStates.end());
    for (cMIDIMatchProcessState& state : mStates)
    {
        state.UpdateIllegalEndpoints(reached);
    }
}
