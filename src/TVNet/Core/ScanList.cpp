#include "TVNet/Core/ScanList.h"

#include <algorithm>

void cScanList::Add(cNetObject* object)
{
    mObjects.push_back(object);
}

void cScanList::Remove(cNetObject* object)
{
    if (mPassDepth == 0)
    {
        mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), object), mObjects.end());
        return;
    }
    for (cNetObject*& member : mObjects)
    {
        if (member == object)
        {
            member = nullptr;
            mHasGaps = true;
        }
    }
}

void cScanList::RemoveGaps()
{
    if (mPassDepth > 0 || !mHasGaps)
    {
        return;
    }
    mObjects.erase(std::remove(mObjects.begin(), mObjects.end(), nullptr), mObjects.end());
    mHasGaps = false;
}
