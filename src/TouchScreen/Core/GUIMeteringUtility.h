#pragma once

#include "QZTCommon/MeterType.h"

#include <QString>

// Not finished: only the source point descriptions so far.
class cGUIMeteringUtility
{
public:
    // Translated; empty for a meter type without a description.
    static QString GetMeterSourceDescription(eMeterType MeterType);
};
