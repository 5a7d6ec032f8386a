#pragma once

#include "TVNet/Core/TVNetTypes.h"

#include <QString>

// Not finished: the metering set-up names every meter point; only the ranges
// of input channel points (1 to 7) and mix points (10 to 17) are known here.
enum eMeterType : SLONG
{
    METER_TYPE_FIRST_INPUT_POINT = 1,
    METER_TYPE_LAST_INPUT_POINT = 7,
    METER_TYPE_FIRST_MIX_POINT = 10,
    METER_TYPE_LAST_MIX_POINT = 17
};

// Not finished: only the source point descriptions so far.
class cGUIMeteringUtility
{
public:
    // Translated; empty for a meter type without a description.
    static QString GetMeterSourceDescription(eMeterType MeterType);
};
