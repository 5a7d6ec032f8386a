#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Converts a linear meter reading to a level in 1/256 dB, 0 being full scale.
class cMeterLevelTodBConvertLookup
{
public:
    static constexpr int NUMBER_OF_ENTRIES = 16384;

    cMeterLevelTodBConvertLookup();

    static constexpr ULONG LEVEL_METER_MAXIMUM = 0x1FFFFF;
    static constexpr ULONG GAIN_REDUCTION_METER_MAXIMUM = 0x7FFFFF;

    // level is a 15-bit reading; its low bit is dropped.
    SWORD GetdBFromMeter(UWORD level) const;
    // Raw readings above their range show full scale, not the floor.
    SWORD GetLevelMeterdB(ULONG raw) const { return raw > LEVEL_METER_MAXIMUM ? SWORD(0) : mTable[raw >> 7]; }
    SWORD GetGainReductionMeterdB(ULONG raw) const
    {
        return raw > GAIN_REDUCTION_METER_MAXIMUM ? SWORD(0) : mTable[raw >> 9];
    }
    SWORD GetEntry(int index) const;

private:
    SWORD mTable[NUMBER_OF_ENTRIES];
};

extern cMeterLevelTodBConvertLookup* gMeterTodBLookup;
