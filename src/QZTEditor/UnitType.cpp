#include "QZTEditor/UnitType.h"

#include "QZTCommon/UnitTypeStrings.h"

cUnitType::cUnitType(eUnitType type, QObject* parent) : QObject(parent), mType(type) {}

QString cUnitType::name() const
{
    return QString::fromLatin1(UnitTypeStrings::GetUnitTypeString(mType));
}
