#include "Surface/Core/MIDIMatchBranchNode.h"

#include "Surface/Core/MIDIMatchBranchNodeEndpoint.h"

#include <algorithm>

namespace
{
template <typename T> void Erase(std::vector<T*>& list, const T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
} // namespace

cMIDIMatchBranchNode::cMIDIMatchBranchNode(sMIDIMatchNibble nibble, unsigned depth) : mNibble(nibble), mDepth(depth) {}

cMIDIMatchBranchNode::~cMIDIMatchBranchNode()
{
    RemoveAllChildBranchNodes();
    RemoveAllBranchNodeEndpoints();
}

void cMIDIMatchBranchNode::AddChildBranchNode(cMIDIMatchBranchNode* node)
{
    node->mParent = this;
    if (node->mNibble.mWildcard)
    {
        mChildren.insert(mChildren.begin(), node);
    }
    else
    {
        mChildren.push_back(node);
    }
}

void cMIDIMatchBranchNode::RemoveChildBranchNode(cMIDIMatchBranchNode* node)
{
    const auto found = std::find(mChildren.begin(), mChildren.end(), node);
    if (found != mChildren.end())
    {
        mChildren.erase(found);
        delete node;
    }
}

void cMIDIMatchBranchNode::RemoveAllChildBranchNodes()
{
    while (!mChildren.empty())
    {
        delete mChildren.back();
        mChildren.pop_back();
    }
}

void cMIDIMatchBranchNode::RemoveAllBranchNodeEndpoints()
{
    while (!mEndpoints.empty())
    {
        delete mEndpoints.back();
        mEndpoints.pop_back();
    }
}

void cMIDIMatchBranchNode::AddBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    mEndpoints.push_back(endpoint);
    if (mParent)
    {
        mParent->AddChildBranchNodeEndpoint(endpoint);
    }
}

void cMIDIMatchBranchNode::AddChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    mSubtreeEndpoints.push_back(endpoint);
    if (mParent)
    {
        mParent->AddChildBranchNodeEndpoint(endpoint);
    }
}

void cMIDIMatchBranchNode::RemoveBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    if (mParent)
    {
        mParent->RemoveChildBranchNodeEndpoint(endpoint);
    }
    const auto found = std::find(mEndpoints.begin(), mEndpoints.end(), endpoint);
    if (found != mEndpoints.end())
    {
        mEndpoints.erase(found);
        delete endpoint;
    }
}

void cMIDIMatchBranchNode::RemoveChildBranchNodeEndpoint(cMIDIMatchBranchNodeEndpoint* endpoint)
{
    Erase(mSubtreeEndpoints, endpoint);
    if (mParent)
    {
        mParent->RemoveChildBranchNodeEndpoint(endpoint);
    }
}

bool cMIDIMatchBranchNode::HasChildEndpoint(const cMIDIMatchBranchNodeEndpoint* endpoint) const
{
    return std::find(mSubtreeEndpoints.begin(), mSubtreeEndpoints.end(), endpoint) != mSubtreeEndpoints.end();
}

std::vector<cMIDIMatchBranchNode*>
cMIDIMatchBranchNode::GetNextBranchNodes(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const
{
    std::vector<cMIDIMatchBranchNode*> next;
    for (cMIDIMatchBranchNode* child : mChildren)
    {
        if (!child->TestNibbleMatches(nibble, reached))
        {
            continue;
        }
        if (child->HasChildBranchNodes())
        {
            next.push_back(child);
        }
        if (!child->mNibble.mWildcard)
        {
            break;
        }
    }
    return next;
}

bool cMIDIMatchBranchNode::TestNibbleMatches(UBYTE nibble, std::vector<cMIDIMatchBranchNodeEndpoint*>& reached) const
{
    if (!mNibble.Matches(nibble))
    {
        return false;
    }
    reached.insert(reached.end(), mEndpoints.begin(), mEndpoints.end());
    return true;
}

cMIDIMatchBranchNode*
cMIDIMatchBranchNode::GetFurthestBranchNodeForNibbleList(const std::vector<sMIDIMatchNibble>& nibbles, size_t& used)
{
    cMIDIMatchBranchNode* node = this;
    used = 0;
    while (used < nibbles.size())
    {
        const auto child = std::find_if(node->mChildren.begin(), node->mChildren.end(),
                                        [&](const cMIDIMatchBranchNode* c) { return c->mNibble.Takes(nibbles[used]); });
        if (child == node->mChildren.end())
        {
            break;
        }
        node = *child;
        ++used;
    }
    return node;
}
