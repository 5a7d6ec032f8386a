#include "TouchScreen/Forms/South/Views/Meters/SouthMeterConfig.h"

namespace
{
sMeterSourcePointDescription TapPoint(SLONG meterType)
{
    for (const sMeterSourcePointDescription& point : SOURCE_POINT_DESCRIPTIONS)
    {
        if (point.mMeterType == meterType)
        {
            return point;
        }
    }
    return {meterType, ""};
}
} // namespace

const sMeterSourcePointDescription cSouthMeterConfig::INPUT_SOURCE_POINTS[NUMBER_OF_INPUT_SOURCE_POINTS] = {
    TapPoint(2), TapPoint(3), TapPoint(4), TapPoint(5)};

// In the order the set-up offers them, not by number.
const sMeterSourcePointDescription cSouthMeterConfig::MIX_SOURCE_POINTS[NUMBER_OF_MIX_SOURCE_POINTS] = {
    TapPoint(10), TapPoint(16), TapPoint(12), TapPoint(13), TapPoint(14), TapPoint(15)};
