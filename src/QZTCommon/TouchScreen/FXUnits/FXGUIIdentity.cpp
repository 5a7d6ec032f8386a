#include "QZTCommon/TouchScreen/FXUnits/FXGUIIdentity.h"

sFXUnitType cFXGUIIdentity::GetSFXUnitType(eFXUnitType unitType)
{
    for (const sFXUnitType& record : FX_UNIT_TYPES)
    {
        if (record.mUnitType == unitType)
        {
            return record;
        }
    }
    return FX_UNIT_TYPES[0];
}
