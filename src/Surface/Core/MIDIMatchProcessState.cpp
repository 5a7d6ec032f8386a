#include "Surface/Core/MIDIMatchProcessState.h"

#include "Surface/Core/MIDIMatchBranchNode.h"
#include "Surface/Core/MIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, UBYTE nibble) : mNode(node), mMatched{nibble}
{
}

cMIDIMatchProcessState::cMIDIMatchProcessState(cMIDIMatchBranchNode* node, const std::vector<UBYTE>& nibbles,
                                               const std::vector<cMIDIMatchBranchNodeEndpoint*>& exclusions)
    : mNode(node), mMatched(nibbles), mExcluded(exclusions)
{
}

void cMIDIMatchProcessState::ProcessNibble(UBYTE nibble, std::vector<cMIDIMatchProcessState>& newStates,
                                           std::vector<cMIDIMatchBranchNodeEndpoint*>& reached)
{
    mMatched.push_back(nibble);
    std::vector<cMIDIMatchBranchNodeEndpoint*> here;
    const std::vector<cMIDIMatchBranchNode*> next = mNode->GetNextBranchNodes(nibble, here);
    for (cMIDIMatchBranchNodeEndpoint* endpoint : here)
    {
        if (!IsIllegalEndpoint(endpoint))
        {
            endpoint->TriggerAction(mMatched);
            reached.push_back(endpoint);
        }
    }
    if (next.empty())
    {
        mNode = nullptr;
        return;
    }
    mNode = next.front();
    for (size_t i = 1; i < next.size(); ++i)
    {
        newStates.emplace_back(next[i], mMatched, mExcluded);
    }
}

void cMIDIMatchProcessState::RemoveImpossibleEndpoints()
{
    for (cMIDIMatchBranchNodeEndpoint*& endpoint : mExcluded)
    {
        if (!mNode || !mNode->HasChildEndpoint(endpoint))
        {
            endpoint = nullptr;
        }
    }
    mExcluded.erase(std::remove_if(mExcluded.begin(), mExcluded.end(), EndpointIsNull), mExcluded.end());
}

void cMIDIMatchProcessState::UpdateIllegalEndpoints(const std::vector<cMIDIMatchBranchNodeEndpoint*>& reached)
{
    RemoveImpossibleEndpoints();
    for (cMIDIMatchBranchNodeEndpoint* endpoint : reached)
    {
        if (mNode && mNode->HasChildEndpoint(endpoint) && !IsIllegalEndpoint(endpoint))
        {
            mExcluded.push_back(endpoint);
        }
    }
}

bool cMIDIMatchProcessState::IsIllegalEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mExcluded.begin(), mExcluded.end(), endpoint) != mExcluded.end();
}
