#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <vector>

// Expands MIDI running status, so that every channel message in a stream
// carries its status byte. The state persists between calls, so a stream may
// be fed a byte at a time.
class cMIDIRunningStatusFixer
{
public:
    static constexpr UBYTE RESULT_NONE = 0;
    static constexpr UBYTE RESULT_REALTIME = 2;
    static constexpr UBYTE RESULT_SYSTEM = 3;

    UBYTE FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out);
    // 3 when the input held a SysEx start and a system status (system then
    // keeps those bytes), else 2 when it held a real-time byte, else 0.
    UBYTE FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out, std::vector<UBYTE>& system);
    static bool IsSystemRealTime(UBYTE byte) { return byte >= 0xF8; }

private:
    static constexpr int UNLIMITED = 255;

    UBYTE mRunningStatus = 0;
    int mExpectedDataBytes = -1;
    int mDataByteCount = 0;
    bool mInSystem = false;
};
