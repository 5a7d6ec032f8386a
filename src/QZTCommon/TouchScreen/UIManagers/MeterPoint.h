#pragma once

#include "TVNet/Core/TVNetTypes.h"

// One metering position of the rack: the meter type and the index within it.
// (0, 0) is the null meter point, meaning no meter.
struct sMeterPoint
{
    SLONG mMeterType = 0;
    UBYTE mIndex = 0;

    sMeterPoint() = default;
    sMeterPoint(SLONG type, int index) : mMeterType(type), mIndex(UBYTE(index)) {}

    bool operator==(const sMeterPoint& other) const { return mMeterType == other.mMeterType && mIndex == other.mIndex; }
    bool operator!=(const sMeterPoint& other) const { return !(*this == other); }
};
