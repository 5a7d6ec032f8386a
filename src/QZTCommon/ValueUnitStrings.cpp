#include "QZTCommon/ValueUnitStrings.h"

cValueUnitStrings::cValueUnitStrings(const QString& Value, const QString& Units) : mValue(Value), mUnits(Units) {}

cValueUnitStrings::cValueUnitStrings(const cValueUnitStrings& other)
    : QObject(), mValue(other.mValue), mUnits(other.mUnits)
{
}

cValueUnitStrings& cValueUnitStrings::operator=(const cValueUnitStrings& other)
{
    mValue = other.mValue;
    mUnits = other.mUnits;
    return *this;
}
