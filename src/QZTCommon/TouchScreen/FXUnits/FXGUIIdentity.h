#pragma once

#include "QZTCommon/QZTDefines.h"

// Not finished: only the effect type look-up of the effects UI identity exists yet.
class cFXGUIIdentity
{
public:
    // The record of the unit type; the "Empty Rack" record for any unknown type.
    static sFXUnitType GetSFXUnitType(eFXUnitType unitType);
};
