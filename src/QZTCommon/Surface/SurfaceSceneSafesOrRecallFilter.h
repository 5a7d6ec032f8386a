#pragma once

#include <bitset>

// The surface's scene safes or recall filter: one flag per surface item, set
// means safe (or not recalled).
//
// Not finished: which item each flag stands for comes with the scenes.
class cSurfaceSceneSafesOrRecallFilter
{
public:
    static constexpr int NUMBER_OF_FLAGS = 576;

    cSurfaceSceneSafesOrRecallFilter() = default;

    // Sets every flag that is set in the other filter.
    void Or(const cSurfaceSceneSafesOrRecallFilter& other) { mFlags |= other.mFlags; }

    // A flag outside the filter is dropped with a trace and reads clear.
    void SetFlag(int index, bool set);
    bool GetFlag(int index) const;
    void Clear() { mFlags.reset(); }

private:
    static bool IsFlagIndex(int index);

    std::bitset<NUMBER_OF_FLAGS> mFlags;
};
