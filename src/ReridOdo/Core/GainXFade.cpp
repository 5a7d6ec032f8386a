#include "ReridOdo/Core/GainXFade.h"

#include <algorithm>

void sGainXFade::SetGain(GAIN target, UWORD frames)
{
    mTarget = target;
    if (frames == 0)
    {
        mCurrent = target;
        return;
    }
    CalculateFrameDelta(frames);
}

void sGainXFade::CalculateFrameDelta(UWORD frames)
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
    if (mCurrent == OFF)
    {
        mCurrent = FADE_FLOOR;
    }
    const GAIN target = mTarget == OFF ? FADE_FLOOR : mTarget;
    // In full width and saturated: a short fade over a wide range must not
    // wrap into a step that runs the wrong way.
    const int difference = target - mCurrent;
    mStep = SWORD(std::clamp((difference / int(frames)) * 4, -32767, 32767));
    if (mStep == 0)
    {
        mStep = (mTarget == OFF || difference < 0) ? SWORD(-1) : SWORD(1);
    }
}

void sGainXFade::RampGain()
{
    int next = mCurrent + mStep;
    if (mTarget > mCurrent)
    {
        mCurrent = GAIN(std::min<int>(next, mTarget));
        return;
    }
    if (mTarget == OFF && next < FADE_FLOOR)
    {
        next = OFF;
    }
    mCurrent = GAIN(std::max<int>(next, mTarget));
}

GAIN GetMCAClampedGain(GAIN gain, GAIN delta)
{
    if (gain == sGainXFade::OFF)
    {
        return sGainXFade::OFF;
    }
    return GAIN(std::clamp(int(gain) + int(delta), -32766, 32767));
}
