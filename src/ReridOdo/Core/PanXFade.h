#pragma once

#include "TVNet/Core/TVNetTypes.h"

// A pan position (position x 256) that moves towards a target in steps,
// ramped by its owner on every fourth action tick. Plain data: owners keep it
// inside stored records.
struct sPanXFade
{
    static constexpr UWORD CENTRE = 0x2500;
    static constexpr UWORD FULL_RIGHT = 0x4A00;
    // Words above this are beyond position 74.
    static constexpr UWORD HIGHEST = 0x4AFF;

    UWORD mCurrent;
    UWORD mTarget;
    SWORD mStep;

    UBYTE GetCurrentPosition() const { return UBYTE(mCurrent >> 8); }
    UBYTE GetTargetPosition() const { return UBYTE(mTarget >> 8); }
    // No frames is taken as an immediate change instead of dividing by zero.
    void CalculateFrameDelta(UWORD frames);
    void RampPan();
};
