#pragma once

#include "TVNet/Core/TVNetTypes.h"

// Converts a linear meter reading to a level in 1/256 dB, 0 being full scale.
class cMeterLevelTodBConvertLookup
{
public:
    static constexpr int NUMBER_OF_ENTRIES = 16384;

    cMeterLevelTodBConvertLookup();

    // level is a 15-bit reading; its low bit is dropped.
    SWORD GetdBFromMeter(UWORD level) const;
    SWORD GetEntry(int index) const;

private:
    SWORD mTable[NUMBER_OF_ENTRIES];
};

extern cMeterLevelTodBConvertLookup* gMeterTodBLookup;
