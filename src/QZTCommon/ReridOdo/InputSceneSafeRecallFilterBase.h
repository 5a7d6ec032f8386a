#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <algorithm>

// One flag byte per mix setting of an input or effect return. The mixers use
// the same positions to track what changed since a scene was recalled and to
// protect items from a recall. The name and colour flag that closes the
// channel's record is the derived records' own.
struct sInputSceneSafeRecallFilterBase
{
    static constexpr int SIZE = 485;

    // Positions: single items, then one flag per bus or DCA from a first one.
    static constexpr int MAIN_GAIN = 0;
    static constexpr int MUTE = 1;
    static constexpr int IMAGE = 2;
    static constexpr int GROUP_ON = 3;
    static constexpr int AUX_GAIN = 67;
    static constexpr int AUX_ON = 131;
    static constexpr int AUX_PAN = 195;
    static constexpr int MATRIX_GAIN = 259;
    static constexpr int MATRIX_ON = 323;
    static constexpr int MATRIX_PAN = 387;
    static constexpr int MAIN_ROUTING = 451;
    static constexpr int MONITOR = 452;
    static constexpr int DCA = 453;

    UBYTE mFilters[SIZE] = {};

    void Reset() { std::fill(mFilters, mFilters + SIZE, UBYTE(0)); }
    bool AreAnyFiltersSet() const
    {
        return std::any_of(mFilters, mFilters + SIZE, [](UBYTE flag) { return flag != 0; });
    }
    bool IsSet(int position) const { return position >= 0 && position < SIZE && mFilters[position] != 0; }
    void Mark(int position)
    {
        if (position >= 0 && position < SIZE)
        {
            mFilters[position] = 1;
        }
    }
};
