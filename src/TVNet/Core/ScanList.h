#pragma once

#include <cstddef>
#include <vector>

class cNetObject;

// The objects ticked (or tocked) in turn, in the order they joined. A pass
// visits every member once in one sweep; members may leave or join while it
// runs: one that leaves is not visited afterwards and one that joins waits for
// the next pass. Call under the registry lock.
class cScanList
{
public:
    void Add(cNetObject* object);
    void Remove(cNetObject* object);
    std::size_t Size() const { return mObjects.size(); }

    template <typename tVisit> void ForEach(tVisit visit)
    {
        ++mPassDepth;
        // Joiners are appended, so the members at the start are the first ones.
        const std::size_t end = mObjects.size();
        for (std::size_t i = 0; i < end; ++i)
        {
            if (cNetObject* object = mObjects[i])
            {
                visit(object);
            }
        }
        --mPassDepth;
        RemoveGaps();
    }

private:
    void RemoveGaps();

    // A member that leaves during a pass leaves a null behind, so positions
    // stay put until the pass ends.
    std::vector<cNetObject*> mObjects;
    int mPassDepth = 0;
    bool mHasGaps = false;
};
