#include "Common/Misc/NonLinearLookup.h"

#include "TVNet/Core/Trace.h"

UBYTE cNonLinearLookup::GetIndex(UWORD value) const
{
    if (mLastIndex == 0 || value >= mTable[mLastIndex])
    {
        return mLastIndex;
    }
    // The entry at hi is always above the value, so the search ends on the
    // first entry that is.
    int lo = 0;
    int hi = mLastIndex;
    int mid = 0;
    do
    {
        mid = (lo + hi) / 2;
        if (mTable[mid] == value)
        {
            return UBYTE(mid);
        }
        if (mTable[mid] > value)
        {
            hi = mid;
        }
        else
        {
            lo = mid + 1;
        }
    } while (lo != mid);
    return UBYTE(mid);
}

void cNonLinearLookup::Diagnose() const
{
    for (int i = 1; i <= mLastIndex; ++i)
    {
        if (mTable[i - 1] >= mTable[i])
        {
            TRACE_ERROR("Index: %d >= %d  --  Value: %d >= %d", i - 1, i, mTable[i - 1], mTable[i]);
        }
    }
}
