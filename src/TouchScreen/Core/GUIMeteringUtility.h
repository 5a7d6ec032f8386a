#pragma once

#include "QZTCommon/MeterType.h"

#include <QString>

class cStereoReadyMeterDriverWrapper;

// The touch screen's meters read their values from the metering repeater, one
// parameter per meter point.
class cGUIMeteringUtility
{
public:
    static constexpr const char* METERING_REPEATER = "Metering Repeater";

    // A stereo driver also gets the point's right-hand meter, where the type
    // has one.
    static void LinkToMeteringRepeater(cStereoReadyMeterDriverWrapper* Driver, const sMeterPoint& Point);
    // Translated; a meter type without a description is traced and gives an
    // empty text.
    static QString GetMeterSourceDescription(eMeterType MeterType);
};
