#include "QZTCommon/UnitTypeStrings.h"

namespace
{
const char* const UNIT_TYPE_STRINGS[] = {
    "Unknown",         "RX32", "RX48", "RX64", "RXC32", "RXC48", "RXC64", "RX0",
    "Unknown RurOdaz", "KS-1", "KS-2", "KS-3", "KC-1",  "KC-2",  "KC-3",  "Unknown Surface"};
} // namespace

const char* UnitTypeStrings::GetUnitTypeString(eUnitType unitType)
{
    const int index = int(unitType);
    if (index < 0 || index >= int(sizeof(UNIT_TYPE_STRINGS) / sizeof(UNIT_TYPE_STRINGS[0])))
    {
        return UNIT_TYPE_STRINGS[UNIT_TYPE_NONE];
    }
    return UNIT_TYPE_STRINGS[index];
}
