#pragma once

#include "TVNet/Core/TVNetTypes.h"

// What one analyser's next meter frame must do besides the ballistics.
struct sRTAMeterFrameFlags
{
    // 500 ms of 20 ms frames.
    static constexpr UBYTE METER_FRAME_RESET_COUNT = 25;

    void Clear() { *this = sRTAMeterFrameFlags(); }
    // The analyser shows the floor until the count has run out, then restarts.
    void RaiseChannelChange()
    {
        mChangePending = true;
        mCountdown = METER_FRAME_RESET_COUNT;
    }
    // Restarts the arrays on the next frame; with sonogram set, that frame is
    // marked as not continuing the previous ones.
    void RequestClear(bool sonogram)
    {
        mClear = true;
        mClearSonogram = mClearSonogram || sonogram;
    }

    bool mChangePending = false;
    UBYTE mCountdown = 0;
    bool mRestart = false;
    bool mBlank = false;
    bool mClear = false;
    bool mClearSonogram = false;
};
