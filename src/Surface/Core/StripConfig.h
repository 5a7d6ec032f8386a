#pragma once

#include "QZTCommon/ChannelStripKey.h"

// One strip assignment of a fader bank. Kept in the storage image as it lies
// in memory (eight bytes, the number in the fifth), and sent as two bytes.
struct sStripConfig
{
    eChannelStripType mStripType = NO_CHANNEL;
    UBYTE mStripNumber = 0;

    sStripConfig() = default;
    sStripConfig(eChannelStripType type, UBYTE number) : mStripType(type), mStripNumber(number) {}

    bool operator==(const sStripConfig& other) const
    {
        return mStripType == other.mStripType && mStripNumber == other.mStripNumber;
    }
    bool operator!=(const sStripConfig& other) const { return !(*this == other); }
};

static_assert(sizeof(sStripConfig) == 8, "the storage image keeps eight bytes per strip assignment");
