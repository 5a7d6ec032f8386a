#pragma once

#include "TVNet/Core/TVNetTypes.h"

// A search in a strictly rising table of words, for laws that are not linear
// (fader positions to gains and the like). The table is not owned.
class cNonLinearLookup
{
public:
    cNonLinearLookup(const UWORD* table, UBYTE lastIndex) : mTable(table), mLastIndex(lastIndex) {}

    // The smallest index whose entry is not below the value; the last index for
    // values at or above the last entry.
    UBYTE GetIndex(UWORD value) const;
    UWORD GetValue(UBYTE index) const { return mTable[index > mLastIndex ? mLastIndex : index]; }
    UBYTE GetLastIndex() const { return mLastIndex; }

    // Traces every pair of neighbours that does not rise.
    void Diagnose() const;

private:
    const UWORD* mTable;
    UBYTE mLastIndex;
};
