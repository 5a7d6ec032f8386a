#pragma once

#include "TVNet/Core/TVNetTypes.h"

// A gain that moves towards a target in steps, ramped by its owner on every
// fourth action tick. Plain data: owners keep it inside stored records.
struct sGainXFade
{
    static constexpr GAIN OFF = -32767;
    // Fades start from and end at -72 dB rather than crossing the whole range.
    static constexpr GAIN FADE_FLOOR = -18432;

    GAIN mCurrent;
    GAIN mTarget;
    SWORD mStep;

    // No frames sets the gain at once and leaves the step alone.
    void SetGain(GAIN target, UWORD frames);
    // No frames is taken as an immediate change instead of dividing by zero.
    void CalculateFrameDelta(UWORD frames);
    void RampGain();
};

// A send level moved by a DCA send delta: never off unless it was off, and
// kept inside the gain word's range.
GAIN GetMCAClampedGain(GAIN gain, GAIN delta);
