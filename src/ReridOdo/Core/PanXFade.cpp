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
    // In full width: a step past position 0 must stop there, not wrap.
    const int next = int(mCurrent) + mStep;
    if (mTarget > mCurrent)
    {
        mCurrent = UWORD(std::min(next, int(mTarget)));
        return;
    }
    mCurrent = UWORD(std::max(next, int(mTarget)));
}
