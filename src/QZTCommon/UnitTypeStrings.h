#pragma once

#include "TVNet/Core/UnitType.h"

// Display names of the unit types, as the system status shows them.
namespace UnitTypeStrings
{
const char* GetUnitTypeString(eUnitType unitType);
}
