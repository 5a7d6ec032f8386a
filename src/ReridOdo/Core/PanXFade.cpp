#include "ReridOdo/Core/PanXFade.h"

#include <algorithm>

void sPanXFade::CalculateFrameDelta(UWORD frames)
{
    if (mCurrent == mTarget)
    {
        mStep = 0;
        return;
    }
    if (frames == 0)
    {
        mCurrent = mTarget;
        mStep = 0;
        return;
    }
    const SWORD difference = SWORD(mTarget - mCurrent);
    mStep = SWORD((difference / int(frames)) * 4);
    if (mStep == 0)
    {
        mStep = difference < 0 ? SWORD(-1) : SWORD(1);
    }
}

void sPanXFade::RampPan()
{
    const UWORD next = UWORD(mCurrent + mStep);
    if (mTarget > mCurrent)
    {
        mCurrent = std::min(next, mTarget);
        return;
    }
    mCurrent = std::max(next, mTarget);
}
