#pragma once

#include "QtGUIComponents/Widgets/AbstractListItem.h"
#include "TVNet/QT/Unit.h"

// A list row for one discovered unit, shown by its unit name.
class cUnitListItem : public cAbstractListItem
{
    Q_OBJECT

public:
    cUnitListItem(const sUnit& Unit, QObject* parent) : cAbstractListItem(parent), mUnit(Unit) {}

    QString GetDescription() const override { return mUnit.mUnitName; }
    sUnit GetUnit() const { return mUnit; }

private:
    sUnit mUnit;
};
