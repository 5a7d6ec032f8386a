#include "QZTCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include "TVNet/Core/Trace.h"

bool cSurfaceSceneSafesOrRecallFilter::IsFlagIndex(int index)
{
    if (index < 0 || index >= NUMBER_OF_FLAGS)
    {
        TRACE_ERROR("Surface safes flag %d out of range", index);
        return false;
    }
    return true;
}

void cSurfaceSceneSafesOrRecallFilter::SetFlag(int index, bool set)
{
    if (IsFlagIndex(index))
    {
        mFlags.set(size_t(index), set);
    }
}

bool cSurfaceSceneSafesOrRecallFilter::GetFlag(int index) const
{
    return IsFlagIndex(index) && mFlags.test(size_t(index));
}
