#pragma once

#include "QZTCommon/MeterType.h"

// Which metering repeater parameter carries a meter.
class cMeteringUtility
{
public:
    // 0 for no meter.
    static UWORD GetParamPoint(const sMeterPoint& point);
    // A number beyond the type is traced and read as 0; a type outside the
    // table is traced and gives 0.
    static UWORD GetParamPoint(eMeterType type, UBYTE number);
    // 0 for a type outside the table.
    static UBYTE GetMaxNumberWithinType(eMeterType type);

    // These take the number as it is.
    static UWORD GetInputParamPoint(eMeterType type, UBYTE input);
    static UWORD GetMixParamPoint(eMeterType type, UBYTE mix);
    static UWORD GetMonitorProcParamPoint(eMeterType type, UBYTE monitor);
    static UWORD GetDynamcisParamPoint(eMeterType type, UBYTE unit);
    static UWORD GetFXUnitParamPoint(UBYTE rightOffset, UBYTE index, UBYTE slot);
    static UWORD GetFXUnitOutputParamPoint(UBYTE rightOffset, UBYTE index, UBYTE slot);
};
