#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <vector>

// Expands the running status of a MIDI pattern rather than a live stream: a
// byte 0xFF stands for a value there, so it counts as a data byte.
class cVariableMIDIRunningStatusFixer
{
public:
    static constexpr UBYTE VALUE_BYTE = 0xFF;

    void FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out);

private:
    UBYTE mRunningStatus = 0;
    int mExpectedDataBytes = 0;
    int mDataByteCount = 0;
};
