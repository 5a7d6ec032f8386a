#pragma once

#include "QZTCommon/QZTDefines.h"

// The meter view of the bottom screen area.
// Not finished: only the source points its set-up offers; the view's
// configuration object comes with the bottom screen area.
class cSouthMeterConfig
{
public:
    static constexpr int NUMBER_OF_INPUT_SOURCE_POINTS = 4;
    static constexpr int NUMBER_OF_MIX_SOURCE_POINTS = 6;
    // The last entry of each list is the view's default source point.
    static const sMeterSourcePointDescription INPUT_SOURCE_POINTS[NUMBER_OF_INPUT_SOURCE_POINTS];
    static const sMeterSourcePointDescription MIX_SOURCE_POINTS[NUMBER_OF_MIX_SOURCE_POINTS];
};
